// What the canvas writes and draws: fitted labels by shape size, group
// captions and where they go, the default value text, a host's own node
// type as a source, and the painted image.
#include "spacemapcaptions.h"
#include "spacemaplargesample.h"
#include "spacemappainter.h"
#include "spacemapsource.h"

#include "formatters.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <limits>

using namespace orvia;
using namespace orvia::spacemap;

namespace {

// A host's own node type: children in a QList, sizes in bytes.
struct HostNode {
    // The full slash-separated key serves as the node's id, while label() keeps only the text
    // after the last slash.
    QString key;
    qint64 bytes = 0;
    // Whether the node reports children comes from this flag alone, not from whether kids is
    // empty; the children built in hostTreeAsSource leave it false.
    bool dir = false;
    QList<HostNode> kids;
    // Handed out unchanged by rest(); hostTreeAsSource fills it on the root to give the source a
    // remainder count already at the top of the qint64 range.
    std::optional<SpaceRemainder> more;

    QString id() const { return key; }
    // section(u'/', -1) keeps the last segment, so "root/7" shows as "7", and a key with no slash,
    // such as "root", shows whole.
    QString label() const { return key.section(u'/', -1); }
    double size() const { return double(bytes); }
    bool hasChildren() const { return dir; }
    const QList<HostNode>& children() const { return kids; }
    std::optional<SpaceRemainder> rest() const { return more; }
};
// Checks at compile time that HostNode meets the SpaceMapNode requirements, so a missing or
// wrongly typed member fails here rather than inside SpaceMapTreeSource.
static_assert(SpaceMapNode<HostNode>);

// Builds a circle centred at (100, 100) with a fixed size text of "1 GB", so the label rows differ
// only in radius, depth, name and the nesting flag.
MapShape circle(double r, int depth, const QString& name, bool nested = false) {
    MapShape s;
    s.geometry = Geometry::circle({100, 100}, r);
    s.depth = depth;
    s.name = name;
    s.sizeText = QStringLiteral("1 GB");
    s.holdsNested = nested;
    return s;
}

// Groups captioned as the disk-space map's size bands, each of `counts[i]`
// items of `sizes[i]`.
QVariantList bands(const QList<int>& counts, const QList<double>& sizes) {
    // Captions are picked with g % labels.size(), so a sixth group would reuse the first caption.
    const QStringList labels{QStringLiteral("Over 1 GB"), QStringLiteral("100 MB \u2013 1 GB"),
                             QStringLiteral("10 \u2013 100 MB"), QStringLiteral("1 \u2013 10 MB"),
                             QStringLiteral("Under 1 MB")};
    QVariantList groups;
    for (qsizetype g = 0; g < counts.size(); ++g) {
        QVariantList items;
        // Each item's value cycles through one, two and three times its band's size: with sizes[g]
        // = 2e9 the items are 2e9, 4e9, 6e9, 2e9 and so on, with ids such as "g0/3".
        for (int i = 0; i < counts[g]; ++i)
            items.append(QVariantMap{{QStringLiteral("id"), QStringLiteral("g%1/%2").arg(g).arg(i)},
                                     {QStringLiteral("value"), sizes[g] * (1 + (i % 3))}});
        groups.append(QVariantMap{{QStringLiteral("id"), QStringLiteral("band%1").arg(g)},
                                  {QStringLiteral("label"), labels[g % labels.size()]},
                                  {QStringLiteral("items"), items}});
    }
    return groups;
}

// Clamps the circle's centre into the box to find the box's nearest point and compares that
// distance with the radius; touching is not meeting, so box (0, 0, 10, 10) against a circle at
// (15, 5) of radius 5 gives distance 5 and returns false.
bool boxMeetsCircle(const QRectF& box, const Geometry& g) {
    const double x = std::clamp(g.center.x, box.left(), box.right());
    const double y = std::clamp(g.center.y, box.top(), box.bottom());
    return std::hypot(x - g.center.x, y - g.center.y) < g.radius;
}

// The same 11-pixel demibold font is passed to placeShellCaptions, so the caption boxes checked
// below are measured in it.
QFont captionFont() {
    QFont f;
    f.setPixelSize(11);
    f.setWeight(QFont::DemiBold);
    return f;
}

// Places the tile at the origin and leaves depth at its default, unlike circle(); each test that
// needs a kind sets it itself.
MapShape tile(double w, double h, const QString& name, bool nested = false) {
    MapShape s;
    s.geometry = Geometry::rectangle(Rect(0, 0, w, h));
    s.name = name;
    s.sizeText = QStringLiteral("1 GB");
    s.holdsNested = nested;
    return s;
}

}  // namespace

// Lets MapShape serve as a QTest data column in labels_data.
Q_DECLARE_METATYPE(MapShape)

class SpaceMapCanvasTest : public QObject {
    Q_OBJECT

private slots:
    // Fixes an English (United States) default locale so number and size texts compare against the
    // literal strings here.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    // In these rows the budget acts as a count of graphemes: six fit 6.18, seven are cut to five
    // plus an ellipsis, a budget under 3 yields nothing, an e with a combining accent counts once,
    // and three emoji fit a budget of 3 although each takes two UTF-16 units; NaN gives empty text
    // and an enormous budget keeps it whole.
    void fitting_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("budget");
        QTest::addColumn<QString>("fitted");
        QTest::newRow("fits") << "abcdef" << 6.18 << "abcdef";
        QTest::newRow("cut") << "abcdefg" << 6.18 << QStringLiteral("abcde\u2026");
        QTest::newRow("budget under 3") << "abc" << 2.5 << "";
        QTest::newRow("graphemes") << QStringLiteral("e\u0301e\u0301e\u0301e\u0301") << 3.0
                                   << QStringLiteral("e\u0301e\u0301\u2026");
        QTest::newRow("emoji pair") << QStringLiteral("\U0001F600\U0001F600\U0001F600") << 3.0
                                    << QStringLiteral("\U0001F600\U0001F600\U0001F600");
        QTest::newRow("NaN budget") << "abc" << std::nan("") << "";
        QTest::newRow("huge budget") << "abc" << 1e300 << "abc";
    }
    void fitting() {
        QFETCH(QString, text);
        QFETCH(double, budget);
        QFETCH(QString, fitted);
        QCOMPARE(fitLabel(text, budget), fitted);
    }

    // Thresholds read from the row pairs: a top-level circle shows name and size from radius 24, a
    // depth-1 circle from 30, a circle holding nested shapes only a name from 70; a tile needs
    // width 46 for the name and height 40 for the size too, and a container tile 25 wide shows
    // nothing.
    void labels_data() {
        QTest::addColumn<MapShape>("shape");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::newRow("circle 24 at depth 0") << circle(24, 0, "abcdefg") << QStringLiteral("abcde\u2026") << "1 GB";
        QTest::newRow("circle 23.9 at depth 0") << circle(23.9, 0, "abcdefg") << ""
                                                << "";
        QTest::newRow("nested circle 29") << circle(29, 1, "abc") << ""
                                          << "";
        QTest::newRow("nested circle 30") << circle(30, 1, "abc") << "abc"
                                          << "1 GB";
        QTest::newRow("container circle 69") << circle(69, 0, "abc", true) << ""
                                             << "";
        // At radius 70 the container's first line is its name followed by a middle dot and an
        // ellipsis, with no second line.
        QTest::newRow("container circle 70")
            << circle(70, 0, "Documents", true) << QStringLiteral("Documents \u00B7\u2026") << "";
        QTest::newRow("tile 45.9 wide") << tile(45.9, 40, "abc") << ""
                                        << "";
        QTest::newRow("tile 46 by 30") << tile(46, 30, "abc") << "abc"
                                       << "";
        QTest::newRow("tile 46 by 40") << tile(46, 40, "abc") << "abc"
                                       << "1 GB";
        QTest::newRow("container tile 25 wide") << tile(25, 100, "abc", true) << ""
                                                << "";
    }
    void labels() {
        QFETCH(MapShape, shape);
        QFETCH(QString, first);
        QFETCH(QString, second);
        // The helpers leave kind unset, so each row is marked as a node before labelFor reads it.
        shape.kind = TargetKind::Node;
        const ShapeLabel l = labelFor(shape);
        QCOMPARE(l.first, first);
        QCOMPARE(l.second, second);
    }

    // A group shell 60 wide gets no caption even when 100 high, while one 61 by 41 does; a
    // circular shell needs radius 30, and 29.9 is too small.
    void captions() {
        MapShape shell = tile(60, 100, "Media");
        shell.kind = TargetKind::Group;
        QCOMPARE(captionFor(shell), QString());
        shell.geometry = Geometry::rectangle(Rect(0, 0, 61, 41));
        QCOMPARE(captionFor(shell), QStringLiteral("Media \u00B7 1 GB"));
        shell.geometry = Geometry::circle({0, 0}, 29.9);
        QCOMPARE(captionFor(shell), QString());
        shell.geometry = Geometry::circle({0, 0}, 30);
        QCOMPARE(captionFor(shell), QStringLiteral("Media \u00B7 1 GB"));
    }

    // However the groups fall, no caption covers another caption, reaches
    // into another group's circle or leaves the map; a tile's stays inside
    // its tile.
    void captionsKeepApart_data() {
        // Each row gives the band groups, the style as an int and the map size; five has 3, 12,
        // 40, 120 and 300 items, lopsided sets one item of 9e9 beside hundreds of small ones, and
        // two has equal bands.
        QTest::addColumn<QVariantList>("groups");
        QTest::addColumn<int>("style");
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        const QVariantList five = bands({3, 12, 40, 120, 300}, {2e9, 3e8, 3e7, 3e6, 2e5});
        const QVariantList lopsided = bands({1, 2, 30, 200, 400}, {9e9, 1e8, 1e6, 5e5, 1e4});
        const QVariantList two = bands({20, 20}, {1e6, 1e6});
        QTest::newRow("five bands, bubbles") << five << int(SpaceMapStyle::Bubbles) << 1000.0 << 560.0;
        QTest::newRow("five bands, small map") << five << int(SpaceMapStyle::Bubbles) << 520.0 << 330.0;
        QTest::newRow("one band far larger") << lopsided << int(SpaceMapStyle::Bubbles) << 1000.0 << 560.0;
        QTest::newRow("two bands") << two << int(SpaceMapStyle::Bubbles) << 800.0 << 500.0;
        QTest::newRow("five bands, treemap") << five << int(SpaceMapStyle::Treemap) << 1000.0 << 560.0;
        QTest::newRow("one band far larger, treemap") << lopsided << int(SpaceMapStyle::Treemap) << 1000.0 << 560.0;
    }
    void captionsKeepApart() {
        QFETCH(QVariantList, groups);
        QFETCH(int, style);
        QFETCH(double, width);
        QFETCH(double, height);
        const Size size{width, height};
        // Builds the source from the plain groups with kitByteCount as the value formatter, then
        // lays it out and places the shell captions on the same size.
        const auto source = spaceItemSource(groups, [](double v) { return kitByteCount(v); });
        const std::vector<MapShape> shapes = source->layout(SpaceMapStyle(style), size, {});
        const std::vector<PlacedCaption> captions = placeShellCaptions(shapes, size, captionFont());
        qsizetype captioned = 0;
        // The number of placed captions must equal the number of shapes whose captionFor text is
        // non-empty, and at least one such shape must exist for the checks below to mean anything.
        for (const MapShape& s : shapes) captioned += captionFor(s).isEmpty() ? 0 : 1;
        QVERIFY(captioned >= 1);
        QCOMPARE(qsizetype(captions.size()), captioned);
        const QRectF bounds(0, 0, width, height);
        for (const PlacedCaption& c : captions) {
            const MapShape& own = shapes[c.shape];
            QVERIFY2(bounds.contains(c.box), qPrintable(c.text));
            QVERIFY(!c.text.isEmpty());
            if (!own.geometry.isCircle()) {
                const Rect& r = own.geometry.rect;
                // A tile's caption must end at least 6 points left of the tile's right edge, with
                // 1e-9 of slack for rounding.
                QVERIFY2(c.box.right() <= r.maxX() - 6 + 1e-9, qPrintable(c.text));
            }
            // Each pair is checked in both orders; a caption is skipped against itself by address.
            for (const PlacedCaption& other : captions)
                if (&other != &c) QVERIFY2(!c.box.intersects(other.box), qPrintable(c.text + " / " + other.text));
            for (size_t i = 0; i < shapes.size(); ++i) {
                const MapShape& s = shapes[i];
                // Only circular group shells other than the caption's own are checked, so a
                // caption may lie over its own circle and over node shapes.
                if (s.kind != TargetKind::Group || i == c.shape || !s.geometry.isCircle()) continue;
                QVERIFY2(!boxMeetsCircle(c.box, s.geometry), qPrintable(c.text + " over " + s.name));
            }
        }
    }

    // With room above it, a circle's caption sits on its top edge: its
    // bottom 2 points inside the circle, centred over it.
    void captionOnTheTopEdge() {
        // Two equal bands of 20 items give two group circles, and exactly two captions are
        // expected.
        const Size size{800, 500};
        const auto source = spaceItemSource(bands({20, 20}, {1e6, 1e6}), [](double v) { return kitByteCount(v); });
        const std::vector<MapShape> shapes = source->layout(SpaceMapStyle::Bubbles, size, {});
        const std::vector<PlacedCaption> captions = placeShellCaptions(shapes, size, captionFont());
        QCOMPARE(captions.size(), size_t(2));
        for (const PlacedCaption& c : captions) {
            const Geometry& g = shapes[c.shape].geometry;
            QCOMPARE(c.text, captionFor(shapes[c.shape]));
            // The box's bottom lies 2 below the circle's top (center.y - radius), and its
            // horizontal centre matches the circle's, both within 1e-6.
            QVERIFY(std::abs(c.box.bottom() - (g.center.y - g.radius + 2)) < 1e-6);
            QVERIFY(std::abs(c.box.center().x() - g.center.x) < 1e-6);
        }
    }

    // A layout writes the size text only where it can show; every label and
    // caption must read as if every shape had it.
    void sizeTextWhereShown_data() {
        // The tree index is cast to LargeTree; the strings only name the rows.
        QTest::addColumn<int>("tree");
        QTest::addColumn<int>("style");
        const char* const trees[] = {"flat", "250 x 400", "six levels"};
        for (int tree = 0; tree < 3; ++tree) {
            QTest::addRow("%s bubbles", trees[tree]) << tree << int(SpaceMapStyle::Bubbles);
            QTest::addRow("%s treemap", trees[tree]) << tree << int(SpaceMapStyle::Treemap);
        }
    }
    void sizeTextWhereShown() {
        QFETCH(int, tree);
        QFETCH(int, style);
        const auto source = largeSampleSource(LargeTree(tree));
        // Runs at a large and a small size so that the shapes vary in how much room they have for
        // text.
        for (const Size size : {Size{1200, 800}, Size{420, 300}}) {
            const std::vector<MapShape> shapes = source->layout(SpaceMapStyle(style), size, {});
            QVERIFY(!shapes.empty());
            for (const MapShape& s : shapes) {
                MapShape full = s;
                // Fills the size text on a copy from valueText, so any difference between the two
                // labels or captions would mean a shape without the text is labelled differently.
                full.sizeText = source->valueText(s.size);
                const ShapeLabel lazy = labelFor(s), whole = labelFor(full);
                QCOMPARE(lazy.first, whole.first);
                QCOMPARE(lazy.second, whole.second);
                QCOMPARE(captionFor(s), captionFor(full));
            }
        }
    }

    // Negative and NaN counts read as zero bytes, and values beyond range, infinity included, read
    // as 9.2e18 bytes.
    void valueText() {
        QCOMPARE(kitByteCount(1500000), byteCountText(1500000));
        QCOMPARE(kitByteCount(-5), byteCountText(0));
        QCOMPARE(kitByteCount(std::nan("")), byteCountText(0));
        QCOMPARE(kitByteCount(1e300), byteCountText(qint64(9.2e18)));
        QCOMPARE(kitByteCount(std::numeric_limits<double>::infinity()), byteCountText(qint64(9.2e18)));
    }

    void hostTreeAsSource() {
        // The root's remainder count starts at the qint64 maximum with a size of 10; bytes is set
        // after the children are added.
        HostNode root{"root", 0, true, {}, SpaceRemainder{std::numeric_limits<qint64>::max(), 10}};
        // Children hold 100 to 501 bytes and are not directories, so none of them can be opened
        // further.
        for (int i = 0; i < 402; ++i) root.kids.append(HostNode{QStringLiteral("root/%1").arg(i), 100 + i});
        root.bytes = 1000000;
        SpaceMapGroup<HostNode> g;
        g.id = QStringLiteral("all");
        g.items = {&root};
        g.size = double(root.bytes);
        // The three callbacks give every node red, format values with kitByteCount and expose each
        // node's key as its value.
        SpaceMapTreeSource<HostNode> source(
            {g}, [](const HostNode&) { return QColor(Qt::red); }, [](double v) { return kitByteCount(v); },
            [](const HostNode& n) { return QVariant(n.key); });
        const auto shapes = source.layout(SpaceMapStyle::Treemap, {1200, 800}, {});
        // One shape for the root, 400 for the children kept by the per-level cap, and one Rest
        // shape standing for the two that were cut together with the remainder.
        QCOMPARE(shapes.size(), size_t(1 + 400 + 1));
        const MapShape& rest = shapes.back();
        QCOMPARE(rest.kind, TargetKind::Rest);
        // The count was already at the top of the range: it stays there.
        QCOMPARE(rest.tapRest.count, std::numeric_limits<qint64>::max());
        // tapShown counts the children drawn, not the 402 the root holds.
        QCOMPARE(rest.tapShown, qint64(400));
        // tapParent leads back to the root, whose value is its key through the callback above.
        QCOMPARE(source.nodeValue(rest.tapParent).toString(), QStringLiteral("root"));
        QCOMPARE(source.top().size(), size_t(1));
        QCOMPARE(source.top()[0].label, QStringLiteral("root"));
    }

    // Untinted captions read on the map's backdrop whatever the window's
    // scheme; without a backdrop they follow the scheme.
    void inkFollowsTheBackdrop_data() {
        // Rows show a dark panel forcing light ink in both schemes and a white or pale grey
        // backdrop forcing dark ink in a dark scheme; a transparent backdrop follows the scheme,
        // and the same panel at alpha 60 no longer forces light ink on a light scheme.
        QTest::addColumn<QColor>("backdrop");
        QTest::addColumn<bool>("darkScheme");
        QTest::addColumn<bool>("light");
        const QColor panel(10, 15, 36);
        QTest::newRow("dark panel, light scheme") << panel << false << true;
        QTest::newRow("dark panel, dark scheme") << panel << true << true;
        QTest::newRow("white card, dark scheme") << QColor(Qt::white) << true << false;
        QTest::newRow("pale grey, dark scheme") << QColor(200, 200, 200) << true << false;
        QTest::newRow("clear, light scheme") << QColor(Qt::transparent) << false << false;
        QTest::newRow("clear, dark scheme") << QColor(Qt::transparent) << true << true;
        QTest::newRow("faint panel, light scheme") << QColor(10, 15, 36, 60) << false << false;
    }

    void inkFollowsTheBackdrop() {
        QFETCH(QColor, backdrop);
        QFETCH(bool, darkScheme);
        QFETCH(bool, light);
        QCOMPARE(lightInk(backdrop, darkScheme), light);
    }

    void painting() {
        PaintRequest rq;
        rq.size = {200, 100};
        // With a ratio of 2 the 200 by 100 request becomes a 400 by 200 pixel image, so the pixel
        // coordinates below are twice the logical ones.
        rq.devicePixelRatio = 2;
        rq.backdrop = Qt::blue;
        rq.restColor = Qt::gray;
        rq.primary = Qt::black;
        rq.secondary = Qt::gray;
        MapShape leaf = tile(80, 60, "leaf");
        leaf.kind = TargetKind::Node;
        leaf.color = Qt::red;
        leaf.id = QStringLiteral("leaf");
        rq.shapes = {leaf};
        rq.hasSelection = true;
        rq.selectedID = QStringLiteral("leaf");
        const QImage image = paintSpaceMap(rq);
        QCOMPARE(image.size(), QSize(400, 200));
        QCOMPARE(image.devicePixelRatio(), 2.0);
        // Pixel (380, 180) is logical (190, 90), outside the 80 by 60 leaf at the origin.
        QCOMPARE(QColor(image.pixel(380, 180)), QColor(Qt::blue));  // backdrop
        // Pixel (40, 100) is logical (20, 50), inside the leaf.
        QVERIFY(qRed(image.pixel(40, 100)) > 150);                  // the leaf's fill
        // Pixel (1, 60) is logical (0.5, 30), on the leaf's left edge; the red leaf and the blue
        // backdrop carry no green, so a high green value there comes from the white ring.
        QVERIFY(qGreen(image.pixel(1, 60)) > 200);                  // the selection ring is white
        // A non-finite size, like a zero one, yields a null image instead of a painted one.
        rq.size = {std::numeric_limits<double>::infinity(), std::nan("")};
        QVERIFY(paintSpaceMap(rq).isNull());
        rq.size = {0, 0};
        QVERIFY(paintSpaceMap(rq).isNull());
    }
};

QTEST_MAIN(SpaceMapCanvasTest)
#include "tst_spacemap_canvas.moc"
