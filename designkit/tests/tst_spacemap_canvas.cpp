// What the canvas writes and draws: fitted labels by shape size, group
// captions, the default value text, a host's own node type as a source, and
// the painted image.
#include "spacemaplargesample.h"
#include "spacemappainter.h"
#include "spacemapsource.h"

#include "formatters.h"

#include <QTest>

#include <limits>

using namespace orvia;
using namespace orvia::spacemap;

namespace {

// A host's own node type: children in a QList, sizes in bytes.
struct HostNode {
    QString key;
    qint64 bytes = 0;
    bool dir = false;
    QList<HostNode> kids;
    std::optional<SpaceRemainder> more;

    QString id() const { return key; }
    QString label() const { return key.section(u'/', -1); }
    double size() const { return double(bytes); }
    bool hasChildren() const { return dir; }
    const QList<HostNode>& children() const { return kids; }
    std::optional<SpaceRemainder> rest() const { return more; }
};
static_assert(SpaceMapNode<HostNode>);

MapShape circle(double r, int depth, const QString& name, bool nested = false) {
    MapShape s;
    s.geometry = Geometry::circle({100, 100}, r);
    s.depth = depth;
    s.name = name;
    s.sizeText = QStringLiteral("1 GB");
    s.holdsNested = nested;
    return s;
}

MapShape tile(double w, double h, const QString& name, bool nested = false) {
    MapShape s;
    s.geometry = Geometry::rectangle(Rect(0, 0, w, h));
    s.name = name;
    s.sizeText = QStringLiteral("1 GB");
    s.holdsNested = nested;
    return s;
}

}  // namespace

Q_DECLARE_METATYPE(MapShape)

class SpaceMapCanvasTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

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
        shape.kind = TargetKind::Node;
        const ShapeLabel l = labelFor(shape);
        QCOMPARE(l.first, first);
        QCOMPARE(l.second, second);
    }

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

    // A layout writes the size text only where it can show; every label and
    // caption must read as if every shape had it.
    void sizeTextWhereShown_data() {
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
        for (const Size size : {Size{1200, 800}, Size{420, 300}}) {
            const std::vector<MapShape> shapes = source->layout(SpaceMapStyle(style), size, {});
            QVERIFY(!shapes.empty());
            for (const MapShape& s : shapes) {
                MapShape full = s;
                full.sizeText = source->valueText(s.size);
                const ShapeLabel lazy = labelFor(s), whole = labelFor(full);
                QCOMPARE(lazy.first, whole.first);
                QCOMPARE(lazy.second, whole.second);
                QCOMPARE(captionFor(s), captionFor(full));
            }
        }
    }

    void valueText() {
        QCOMPARE(kitByteCount(1500000), byteCountText(1500000));
        QCOMPARE(kitByteCount(-5), byteCountText(0));
        QCOMPARE(kitByteCount(std::nan("")), byteCountText(0));
        QCOMPARE(kitByteCount(1e300), byteCountText(qint64(9.2e18)));
        QCOMPARE(kitByteCount(std::numeric_limits<double>::infinity()), byteCountText(qint64(9.2e18)));
    }

    void hostTreeAsSource() {
        HostNode root{"root", 0, true, {}, SpaceRemainder{std::numeric_limits<qint64>::max(), 10}};
        for (int i = 0; i < 402; ++i) root.kids.append(HostNode{QStringLiteral("root/%1").arg(i), 100 + i});
        root.bytes = 1000000;
        SpaceMapGroup<HostNode> g;
        g.id = QStringLiteral("all");
        g.items = {&root};
        g.size = double(root.bytes);
        SpaceMapTreeSource<HostNode> source(
            {g}, [](const HostNode&) { return QColor(Qt::red); }, [](double v) { return kitByteCount(v); },
            [](const HostNode& n) { return QVariant(n.key); });
        const auto shapes = source.layout(SpaceMapStyle::Treemap, {1200, 800}, {});
        QCOMPARE(shapes.size(), size_t(1 + 400 + 1));
        const MapShape& rest = shapes.back();
        QCOMPARE(rest.kind, TargetKind::Rest);
        // The count was already at the top of the range: it stays there.
        QCOMPARE(rest.tapRest.count, std::numeric_limits<qint64>::max());
        QCOMPARE(rest.tapShown, qint64(400));
        QCOMPARE(source.nodeValue(rest.tapParent).toString(), QStringLiteral("root"));
        QCOMPARE(source.top().size(), size_t(1));
        QCOMPARE(source.top()[0].label, QStringLiteral("root"));
    }

    // Untinted captions read on the map's backdrop whatever the window's
    // scheme; without a backdrop they follow the scheme.
    void inkFollowsTheBackdrop_data() {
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
        QCOMPARE(QColor(image.pixel(380, 180)), QColor(Qt::blue));  // backdrop
        QVERIFY(qRed(image.pixel(40, 100)) > 150);                  // the leaf's fill
        QVERIFY(qGreen(image.pixel(1, 60)) > 200);                  // the selection ring is white
        rq.size = {std::numeric_limits<double>::infinity(), std::nan("")};
        QVERIFY(paintSpaceMap(rq).isNull());
        rq.size = {0, 0};
        QVERIFY(paintSpaceMap(rq).isNull());
    }
};

QTEST_MAIN(SpaceMapCanvasTest)
#include "tst_spacemap_canvas.moc"
