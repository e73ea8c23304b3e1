// Space map geometry: circle packing, squarify, both layouts with their
// caps and remainders, hit testing, click actions and their dispatch.
#include "spacemaplayout.h"

#include <QTest>

#include <cmath>
#include <limits>

using namespace orvia::spacemap;

namespace {

using Shapes = std::vector<SpaceMapShape<SpaceItem>>;

// Uses the id as the label too and colours every leaf red.
SpaceItem leaf(const QString& id, double value) { return SpaceItem(id, id, value, Qt::red); }

// The folder's value is its children's sum plus the remainder's size: c/a 64, c/b 36 and
// SpaceRemainder{9, 40} give 140.
SpaceItem folder(const QString& id, std::vector<SpaceItem> children, std::optional<SpaceRemainder> rest = {}) {
    double sum = rest ? rest->size : 0;
    for (const auto& c : children) sum += c.value();
    return SpaceItem(id, id, sum, Qt::blue, std::move(children), rest);
}

// Stores pointers into items, so that vector must outlive the group; a negative size means the
// items' sum, and an explicit size such as 0 or 10 overrides it.
SpaceMapGroup<SpaceItem> group(const QString& id, const std::vector<SpaceItem>& items, double size = -1,
                               SpaceRemainder rest = {}) {
    SpaceMapGroup<SpaceItem> g;
    g.id = id;
    g.label = id;
    double sum = 0;
    for (const auto& i : items) {
        g.items.push_back(&i);
        sum += i.value();
    }
    g.size = size < 0 ? sum : size;
    g.rest = rest;
    return g;
}

// Absolute tolerance; the default 0.01 suits expected coordinates written to two decimals.
bool close(double a, double b, double eps = 0.01) { return std::abs(a - b) <= eps; }

}  // namespace

// Lets these vectors serve as QTest data columns.
Q_DECLARE_METATYPE(std::vector<double>)
Q_DECLARE_METATYPE(std::vector<Circle>)
Q_DECLARE_METATYPE(std::vector<Rect>)

class SpaceMapLayoutTest : public QObject {
    Q_OBJECT

private slots:
    // Fixes an English (United States) default locale, which restLabels relies on for the comma
    // grouping in "1,284 more".
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void packing_data() {
        QTest::addColumn<std::vector<double>>("radii");
        QTest::addColumn<std::vector<Circle>>("circles");
        QTest::addColumn<double>("radius");
        // Three touching unit circles form a triangle whose centres are sqrt(3) apart vertically,
        // hence the rows at -h and +h.
        const double h = std::sqrt(3.0) / 2;
        QTest::newRow("none") << std::vector<double>{} << std::vector<Circle>{} << 0.0;
        QTest::newRow("one") << std::vector<double>{5} << std::vector<Circle>{{0, 0, 5}} << 5.0;
        QTest::newRow("1 and 1") << std::vector<double>{1, 1} << std::vector<Circle>{{-1, 0, 1}, {1, 0, 1}} << 2.0;
        // Two circles sit on the x axis, the first at minus the second's radius and the second at
        // the first's radius: radii 3 and 1 give centres -1 and 3 and an enclosure from -4 to 4.
        QTest::newRow("3 and 1") << std::vector<double>{3, 1} << std::vector<Circle>{{-1, 0, 3}, {3, 0, 1}} << 4.0;
        // The expected radius is the farthest circle's centre distance from the origin plus its
        // radius: sqrt(1 + 3/4) + 1 = 1 + sqrt(7)/2, about 2.32.
        QTest::newRow("three of 1") << std::vector<double>{1, 1, 1}
                                    << std::vector<Circle>{{-1, -h, 1}, {1, -h, 1}, {0, h, 1}}
                                    << 1 + std::sqrt(7.0) / 2;
        // A negative or NaN radius becomes 0, and that circle is placed on the unit circle's edge
        // at (-1, 0).
        QTest::newRow("negative is 0") << std::vector<double>{-2, 1} << std::vector<Circle>{{-1, 0, 0}, {0, 0, 1}}
                                       << 1.0;
        QTest::newRow("NaN is 0") << std::vector<double>{std::nan(""), 1} << std::vector<Circle>{{-1, 0, 0}, {0, 0, 1}}
                                  << 1.0;
    }
    void packing() {
        QFETCH(std::vector<double>, radii);
        QFETCH(std::vector<Circle>, circles);
        QFETCH(double, radius);
        // Circles are compared by index, so pack must return them in input order.
        const Packing p = pack(radii);
        QCOMPARE(p.circles.size(), circles.size());
        for (size_t i = 0; i < circles.size(); ++i) {
            QVERIFY2(close(p.circles[i].x, circles[i].x, 1e-9) && close(p.circles[i].y, circles[i].y, 1e-9) &&
                         close(p.circles[i].r, circles[i].r, 1e-9),
                     qPrintable(QStringLiteral("circle %1: %2 %3 %4")
                                    .arg(i)
                                    .arg(p.circles[i].x)
                                    .arg(p.circles[i].y)
                                    .arg(p.circles[i].r)));
        }
        QVERIFY(close(p.radius, radius, 1e-9));
        QVERIFY(!close(radius, 2.1547, 1e-3));  // not the smallest enclosing circle
    }

    void packingIsDeterministicAndDisjoint() {
        std::vector<double> radii;
        // Radii run from 1.0 to 11.0 in an order scattered by the multiplier 37 modulo 101; i = 3
        // gives 111 % 101 = 10, a radius of 2.0.
        for (int i = 0; i < 300; ++i) radii.push_back(1 + (i * 37 % 101) / 10.0);
        const Packing a = pack(radii);
        // Packing the same radii twice must give identical circles.
        QCOMPARE(a.circles, pack(radii).circles);
        for (size_t i = 0; i < a.circles.size(); ++i) {
            for (size_t j = i + 1; j < a.circles.size(); ++j) {
                const double dx = a.circles[i].x - a.circles[j].x;
                const double dy = a.circles[i].y - a.circles[j].y;
                // Circles may touch, with 1e-4 of slack for rounding, but must not overlap.
                QVERIFY(std::sqrt(dx * dx + dy * dy) >= a.circles[i].r + a.circles[j].r - 1e-4);
            }
            const Circle& c = a.circles[i];
            // Each circle must lie wholly inside the enclosure centred on the origin.
            QVERIFY(std::sqrt(c.x * c.x + c.y * c.y) + c.r <= a.radius + 1e-9);
        }
    }

    void packingEndsOnDegenerateInput() {
        // Every radius the same tiny value or zero: the packing still ends.
        const Packing zeros = pack(std::vector<double>(500, 0.0));
        QCOMPARE(zeros.circles.size(), size_t(500));
        const Packing tiny = pack(std::vector<double>(500, 1e-9));
        QCOMPARE(tiny.circles.size(), size_t(500));
        // An infinite radius among finite ones still yields one circle per input.
        const Packing inf = pack({1, std::numeric_limits<double>::infinity(), 2, 3});
        QCOMPARE(inf.circles.size(), size_t(4));
    }

    void squarifying_data() {
        QTest::addColumn<std::vector<double>>("values");
        QTest::addColumn<Rect>("in");
        QTest::addColumn<std::vector<Rect>>("rects");
        // Values sum to 24, the 6 by 4 area, so each value is an area: the two 6s fill a column 3
        // wide as 3 by 2 each; 4 and 3 share a row 7/3 high (area 7 over width 3), widths 12/7 and
        // 9/7; 2, 2 and 1 fill the last 5/3 as widths 1.2, 1.2 and 0.6.
        QTest::newRow("6 6 4 3 2 2 1") << std::vector<double>{6, 6, 4, 3, 2, 2, 1} << Rect(0, 0, 6, 4)
                                       << std::vector<Rect>{Rect(0, 0, 3, 2),
                                                            Rect(0, 2, 3, 2),
                                                            Rect(3, 0, 12.0 / 7, 7.0 / 3),
                                                            Rect(3 + 12.0 / 7, 0, 9.0 / 7, 7.0 / 3),
                                                            Rect(3, 7.0 / 3, 1.2, 5.0 / 3),
                                                            Rect(4.2, 7.0 / 3, 1.2, 5.0 / 3),
                                                            Rect(5.4, 7.0 / 3, 0.6, 5.0 / 3)};
        // The frame's offset carries through: in 400 by 300 at (2, 2), 3 takes three quarters as a
        // 300 by 300 square and 1 the 100 by 300 strip beside it.
        QTest::newRow("3 and 1") << std::vector<double>{3, 1} << Rect(2, 2, 400, 300)
                                 << std::vector<Rect>{Rect(2, 2, 300, 300), Rect(302, 2, 100, 300)};
        // After 5 fills the left half, the zero gets a width-0 rect at x = 5, and 3 and 2 join it
        // in one full-height row.
        QTest::newRow("a zero starts a long row")
            << std::vector<double>{5, 0, 3, 2} << Rect(0, 0, 10, 10)
            << std::vector<Rect>{Rect(0, 0, 5, 10), Rect(5, 0, 0, 10), Rect(5, 0, 3, 10), Rect(8, 0, 2, 10)};
        // In these rows every value gets an all-zero rect, keeping one output per input.
        QTest::newRow("all zero or negative")
            << std::vector<double>{0, -3, 0} << Rect(0, 0, 10, 10) << std::vector<Rect>(3, Rect(0, 0, 0, 0));
        QTest::newRow("zero width") << std::vector<double>{1, 2} << Rect(0, 0, 0, 10)
                                    << std::vector<Rect>(2, Rect(0, 0, 0, 0));
        QTest::newRow("NaN and inf") << std::vector<double>{std::nan(""), std::numeric_limits<double>::infinity()}
                                     << Rect(0, 0, 10, 10) << std::vector<Rect>(2, Rect(0, 0, 0, 0));
    }
    void squarifying() {
        QFETCH(std::vector<double>, values);
        QFETCH(Rect, in);
        QFETCH(std::vector<Rect>, rects);
        const auto out = squarify(values, in);
        QCOMPARE(out.size(), rects.size());
        for (size_t i = 0; i < rects.size(); ++i) {
            QVERIFY2(close(out[i].x(), rects[i].x(), 1e-9) && close(out[i].y(), rects[i].y(), 1e-9) &&
                         close(out[i].width(), rects[i].width(), 1e-9) &&
                         close(out[i].height(), rects[i].height(), 1e-9),
                     qPrintable(QStringLiteral("rect %1: %2 %3 %4 %5")
                                    .arg(i)
                                    .arg(out[i].x())
                                    .arg(out[i].y())
                                    .arg(out[i].width())
                                    .arg(out[i].height())));
        }
    }

    // Containment is half-open: the left and top edges are inside, the right and bottom ones are
    // not.
    void rectangles() {
        const Rect r(0, 0, 10, 10);
        QVERIFY(r.contains({0, 0}));
        QVERIFY(!r.contains({10, 5}));
        QVERIFY(!r.contains({5, 10}));
        // Insetting 6 from each side of a width of 10 leaves a negative width and a null rect that
        // contains nothing; insetting 5 leaves a zero-sized rect at (5, 5), which is not null.
        QVERIFY(r.insetBy(6, 0).isNull());
        QVERIFY(!r.insetBy(6, 0).contains({5, 5}));
        QCOMPARE(r.insetBy(5, 5), Rect(5, 5, 0, 0));
        // A zero-width rect contains no point, not even on its left edge.
        QVERIFY(!Rect(0, 0, 0, 5).contains({0, 1}));
        QCOMPARE(Rect::null(), Rect::null());
        // Null rects equal each other but not a zero-sized rect at the origin.
        QVERIFY(!(Rect::null() == Rect(0, 0, 0, 0)));
    }

    void bubblesOneNode() {
        const std::vector<SpaceItem> items{leaf("a", 100)};
        const std::vector groups{group("g", items)};
        // A single item fills one circle centred in the 400 by 300 map with radius 141, 9 less
        // than half the shorter side.
        const Shapes s = layout(groups, SpaceMapStyle::Bubbles, {400, 300});
        QCOMPARE(s.size(), size_t(1));
        QVERIFY(s[0].geometry.isCircle());
        QVERIFY(close(s[0].geometry.center.x, 200, 1e-9) && close(s[0].geometry.center.y, 150, 1e-9));
        QVERIFY(close(s[0].geometry.radius, 141, 1e-9));
        QVERIFY(!s[0].holdsNested);
        QCOMPARE(s[0].depth, 0);
    }

    void bubblesNested() {
        const std::vector<SpaceItem> items{folder("c", {leaf("c/a", 64), leaf("c/b", 36)})};
        const std::vector groups{group("g", items)};
        const Shapes s = layout(groups, SpaceMapStyle::Bubbles, {400, 300});
        QCOMPARE(s.size(), size_t(3));
        QVERIFY(close(s[0].geometry.radius, 141, 1e-9));
        QVERIFY(s[0].holdsNested);
        // Expected child centres and radii to two decimals inside the container of radius 141,
        // checked with the default eps of close.
        const struct { double x, y, r; } expected[] = {{149.24, 158.46, 67.18}, {267.68, 158.46, 50.26}};
        for (int i = 0; i < 2; ++i) {
            const Geometry& g = s[size_t(i + 1)].geometry;
            QVERIFY2(
                close(g.center.x, expected[i].x) && close(g.center.y, expected[i].y) && close(g.radius, expected[i].r),
                qPrintable(QStringLiteral("%1 %2 %3").arg(g.center.x).arg(g.center.y).arg(g.radius)));
            QCOMPARE(s[size_t(i + 1)].depth, 1);
        }
        QCOMPARE(s, layout(groups, SpaceMapStyle::Bubbles, {400, 300}));  // pure
    }

    void capAndRemainder_data() {
        QTest::addColumn<int>("count");
        // A shown of -1 marks rows where no Rest shape is expected and every shape must be a node.
        QTest::addColumn<qint64>("restCount");
        QTest::addColumn<double>("restSize");
        QTest::addColumn<int>("pieces");
        QTest::addColumn<qint64>("shown");
        QTest::addColumn<qint64>("hidden");
        // 402 items exceed the 400 cap, giving 400 shapes plus a Rest shape for the 2 cut; exactly
        // 400 need none; a group rest with both a count and a size adds a Rest shape, one lacking
        // either does not; a count at the qint64 maximum stays there after the cut items are
        // added.
        QTest::newRow("402 nodes") << 402 << qint64(0) << 0.0 << 401 << qint64(400) << qint64(2);
        QTest::newRow("400 nodes") << 400 << qint64(0) << 0.0 << 400 << qint64(-1) << qint64(0);
        QTest::newRow("400 and a rest") << 400 << qint64(7) << 3000.0 << 401 << qint64(400) << qint64(7);
        QTest::newRow("rest without size") << 10 << qint64(3) << 0.0 << 10 << qint64(-1) << qint64(0);
        QTest::newRow("rest without count") << 10 << qint64(0) << 5.0 << 10 << qint64(-1) << qint64(0);
        QTest::newRow("count at the top saturates") << 402 << std::numeric_limits<qint64>::max() << 1.0 << 401
                                                    << qint64(400) << std::numeric_limits<qint64>::max();
    }
    void capAndRemainder() {
        QFETCH(int, count);
        QFETCH(qint64, restCount);
        QFETCH(double, restSize);
        QFETCH(int, pieces);
        QFETCH(qint64, shown);
        QFETCH(qint64, hidden);
        std::vector<SpaceItem> items;
        // Values 1000 + i make the last index the largest, so the two cut by the cap are items 0
        // and 1.
        for (int i = 0; i < count; ++i) items.push_back(leaf(QString::number(i), 1000 + i));
        const std::vector groups{group("g", items, -1, {restCount, restSize})};
        for (SpaceMapStyle style : {SpaceMapStyle::Bubbles, SpaceMapStyle::Treemap}) {
            // Both styles must apply the same cap and remainder.
            const Shapes s = layout(groups, style, {4000, 3000});
            QCOMPARE(int(s.size()), pieces);
            if (shown < 0) {
                for (const auto& shape : s) QVERIFY(shape.target.kind == TargetKind::Node);
                continue;
            }
            const auto& rest = s.back();
            QCOMPARE(rest.target.kind, TargetKind::Rest);
            QVERIFY(rest.remainder.has_value());
            QCOMPARE(rest.remainder->shown, shown);
            QCOMPARE(rest.remainder->rest.count, hidden);
            // The remainder belongs to the group, so it has no parent node.
            QVERIFY(!rest.remainder->parent);
            QCOMPARE(rest.remainder->groupID, QStringLiteral("g"));
            if (count > 400) {
                // The largest come first; the two smallest were cut.
                QCOMPARE(s.front().node()->id(), QString::number(count - 1));
                // The cut items' values join the group rest's size: restSize + 1000 + 1001.
                QCOMPARE(rest.remainder->rest.size, restSize + 1000 + 1001);
            }
        }
    }

    void restLabels() {
        // The count is grouped by the locale set in initTestCase, and the qint64 maximum prints in
        // full.
        QCOMPARE(defaultRestLabel({1284, 1}), QStringLiteral("1,284 more"));
        QCOMPARE(defaultRestLabel({std::numeric_limits<qint64>::max(), 1}),
                 QStringLiteral("9,223,372,036,854,775,807 more"));
    }

    void bubblesTwoGroups() {
        const std::vector<SpaceItem> a{leaf("a1", 50), leaf("a2", 30)};
        const std::vector<SpaceItem> b{leaf("b1", 20)};
        const std::vector groups{group("a", a), group("b", b)};
        // Expected order is shell a, a1, a2, shell b, b1: each group's shell comes before its
        // items.
        const Shapes s = layout(groups, SpaceMapStyle::Bubbles, {600, 400});
        QCOMPARE(s.size(), size_t(5));
        QVERIFY(s[0].isGroupShell());
        QVERIFY(!s[1].isGroupShell() && !s[2].isGroupShell());
        QVERIFY(s[3].isGroupShell());
        // The clusters span the width less 48 or the height less 48.
        double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
        for (const auto& shape : s) {
            if (!shape.isGroupShell()) continue;
            const auto& g = shape.geometry;
            minX = std::min(minX, g.center.x - g.radius);
            maxX = std::max(maxX, g.center.x + g.radius);
            minY = std::min(minY, g.center.y - g.radius);
            maxY = std::max(maxY, g.center.y + g.radius);
        }
        QVERIFY(maxX - minX <= 600 - 48 + 1 && maxY - minY <= 400 - 48 + 1);
    }

    void nestingLimits_data() {
        QTest::addColumn<int>("maxDepth");
        QTest::addColumn<double>("nestMinRadius");
        QTest::addColumn<bool>("nested");
        // The default options nest; a maxDepth of 0 shows no children, and a nestMinRadius of
        // 141.5 is above the container's radius of 141, so it is not opened either.
        QTest::newRow("default") << 6 << 16.0 << true;
        QTest::newRow("depth 0 shows no children") << 0 << 16.0 << false;
        QTest::newRow("radius below the minimum") << 6 << 141.5 << false;
    }
    void nestingLimits() {
        QFETCH(int, maxDepth);
        QFETCH(double, nestMinRadius);
        QFETCH(bool, nested);
        const std::vector<SpaceItem> items{folder("c", {leaf("c/a", 64), leaf("c/b", 36)})};
        const std::vector groups{group("g", items)};
        SpaceMapOptions o;
        o.maxDepth = maxDepth;
        o.nestMinRadius = nestMinRadius;
        const Shapes s = layout(groups, SpaceMapStyle::Bubbles, {400, 300}, o);
        QCOMPARE(s[0].holdsNested, nested);
        QCOMPARE(s.size(), size_t(nested ? 3 : 1));
    }

    void deepTreeStopsAtMaxDepth() {
        SpaceItem node = leaf("x", 100);
        // Wraps the leaf in ten folders, making the tree eleven levels deep, so the layout must
        // stop at depth 6, the default maxDepth.
        for (int level = 0; level < 10; ++level) node = folder(QStringLiteral("d%1").arg(level), {node});
        const std::vector<SpaceItem> items{node};
        const std::vector groups{group("g", items)};
        for (SpaceMapStyle style : {SpaceMapStyle::Bubbles, SpaceMapStyle::Treemap}) {
            const Shapes s = layout(groups, style, {4000, 4000});
            int deepest = 0;
            for (const auto& shape : s) deepest = std::max(deepest, shape.depth);
            QCOMPARE(deepest, 6);
            // Shapes at the depth limit must not claim nested content although their folders have
            // children.
            for (const auto& shape : s)
                if (shape.depth == 6) QVERIFY(!shape.holdsNested);
        }
    }

    void zeroSizedParentHidesChildren() {
        // c has a value of 0 although its child holds 5, and the group's size is set to 10
        // explicitly; c appears without its child.
        const std::vector<SpaceItem> items{SpaceItem("c", "c", 0, Qt::red, {leaf("c/a", 5)}), leaf("b", 5)};
        const std::vector groups{group("g", items, 10)};
        const Shapes s = layout(groups, SpaceMapStyle::Bubbles, {400, 300});
        QCOMPARE(s.size(), size_t(2));
        QVERIFY(!s[0].holdsNested);
    }

    void emptyInputs() {
        const std::vector<SpaceItem> items{leaf("a", 1)};
        // A group without items and with size 0 lays out nothing.
        QVERIFY(layout(std::vector{group("g", {}, 0)}, SpaceMapStyle::Bubbles, {400, 300}).empty());
        // A map 20 wide gives nothing for bubbles, as does a treemap 20 high or of infinite width;
        // 21 wide is enough for the treemap.
        QVERIFY(layout(std::vector{group("g", items)}, SpaceMapStyle::Bubbles, {20, 300}).empty());
        QVERIFY(layout(std::vector{group("g", items)}, SpaceMapStyle::Treemap, {300, 20}).empty());
        QVERIFY(layout(std::vector{group("g", items)}, SpaceMapStyle::Treemap,
                       {std::numeric_limits<double>::infinity(), 300})
                    .empty());
        QVERIFY(!layout(std::vector{group("g", items)}, SpaceMapStyle::Treemap, {21, 300}).empty());
    }

    // One item fills the frame to its exact edge whatever its size, and a
    // point on that edge is outside it.
    void treemapSingleTile_data() {
        QTest::addColumn<double>("value");
        QTest::newRow("5") << 5.0;
        QTest::newRow("100") << 100.0;
        QTest::newRow("3") << 3.0;
        QTest::newRow("7") << 7.0;
        QTest::newRow("0.1") << 0.1;
        QTest::newRow("a large file") << 123456789012.0;
    }
    void treemapSingleTile() {
        QFETCH(double, value);
        const std::vector<SpaceItem> one{leaf("a", value)};
        const Shapes s = layout(std::vector{group("g", one)}, SpaceMapStyle::Treemap, {400, 300});
        QCOMPARE(s.size(), size_t(1));
        // Whatever the value, the tile is the 400 by 300 frame inset 2 for the bounds and 1 for
        // the tile, (3, 3, 394, 294); x = 397 and y = 297 are its excluded edges, while (396.99,
        // 296.99) still hits.
        QCOMPARE(s[0].geometry, Geometry::rectangle(Rect(3, 3, 394, 294)));
        QVERIFY(!hitTest({397, 100}, s));
        QVERIFY(!hitTest({100, 297}, s));
        QCOMPARE(hitTest({396.99, 296.99}, s).value_or(999), size_t(0));
    }

    void treemapTiles() {
        const std::vector<SpaceItem> a{leaf("a", 3)};
        const std::vector<SpaceItem> b{leaf("b", 1)};
        const std::vector groups{group("a", a), group("b", b)};
        // The 404 by 304 map inset 2 gives 400 by 300 at (2, 2), split 300 and 100 wide as in
        // squarifying's "3 and 1" row; with two groups each shell gets its own shape.
        const Shapes s = layout(groups, SpaceMapStyle::Treemap, {404, 304});
        QCOMPARE(s.size(), size_t(4));
        QCOMPARE(s[0].geometry, Geometry::rectangle(Rect(2, 2, 300, 300)));
        // Each item's area sits 2 in from the shell's sides and bottom and 20 below its top, then
        // is inset 1: shell (2, 2, 300, 300) gives (4, 22, 296, 278) and finally (5, 23, 294,
        // 276).
        QCOMPARE(s[1].geometry, Geometry::rectangle(Rect(4, 22, 296, 278).insetBy(1, 1)));
        QCOMPARE(s[2].geometry, Geometry::rectangle(Rect(302, 2, 100, 300)));
        QCOMPARE(s[3].geometry, Geometry::rectangle(Rect(304, 22, 96, 278).insetBy(1, 1)));
    }

    void treemapNesting_data() {
        QTest::addColumn<double>("w");
        QTest::addColumn<double>("h");
        QTest::addColumn<bool>("nested");
        // A tile nests its children only from 60 wide and 50 high; one short in either direction
        // is enough to stop it.
        QTest::newRow("59 wide") << 59.0 << 50.0 << false;
        QTest::newRow("49 high") << 60.0 << 49.0 << false;
        QTest::newRow("60 by 50") << 60.0 << 50.0 << true;
    }
    void treemapNesting() {
        QFETCH(double, w);
        QFETCH(double, h);
        QFETCH(bool, nested);
        // A map whose single tile is w by h: bounds inset 2, tile inset 1.
        const std::vector<SpaceItem> items{folder("c", {leaf("c/a", 1)})};
        const Shapes s = layout(std::vector{group("g", items)}, SpaceMapStyle::Treemap, {w + 6, h + 6});
        QCOMPARE(s[0].geometry.rect, Rect(3, 3, w, h));
        QCOMPARE(s[0].holdsNested, nested);
        // For 60 by 50 the child area lies 3 in from the tile's sides and bottom and 17 below its
        // top, so (3, 3, 60, 50) gives (6, 20, 54, 30) before the usual inset of 1.
        if (nested) QCOMPARE(s[1].geometry.rect, Rect(6, 20, 54, 30).insetBy(1, 1));
    }

    void treemapSkipsZeroSizedGroups() {
        const std::vector<SpaceItem> a{leaf("a", 3)};
        const std::vector<SpaceItem> b{leaf("b", 1)};
        // Group b is given size 0: the treemap yields two shapes where the bubbles keep all four.
        const std::vector groups{group("a", a), group("b", b, 0)};
        const Shapes tm = layout(groups, SpaceMapStyle::Treemap, {400, 300});
        QCOMPARE(tm.size(), size_t(2));
        const Shapes bu = layout(groups, SpaceMapStyle::Bubbles, {400, 300});
        QCOMPARE(bu.size(), size_t(4));
    }

    void hitTesting() {
        const std::vector<SpaceItem> items{folder("c", {leaf("c/a", 64), leaf("c/b", 36)})};
        const std::vector groups{group("g", items)};
        const Shapes s = layout(groups, SpaceMapStyle::Bubbles, {400, 300});
        // The child's centre hits the child, index 1, ahead of the container that also covers that
        // point.
        QCOMPARE(hitTest({149.24, 158.46}, s).value_or(999), size_t(1));
        QCOMPARE(hitTest({200, 60}, s).value_or(999), size_t(0));         // in the parent, between children
        // A circle's edge, at distance exactly 141, counts as inside, unlike a tile's right and
        // bottom edges below.
        QCOMPARE(hitTest({200 + 141, 150}, s).value_or(999), size_t(0));  // on the edge
        QVERIFY(!hitTest({5, 5}, s));
        QVERIFY(!hitTest({5, 5}, Shapes{}));

        const std::vector<SpaceItem> one{leaf("a", 5)};
        const Shapes t = layout(std::vector{group("g", one)}, SpaceMapStyle::Treemap, {400, 300});
        // The tile's top-left corner is inside.
        QCOMPARE(hitTest({3, 3}, t).value_or(999), size_t(0));
        QVERIFY(!hitTest({397, 100}, t));  // right edge
        QVERIFY(!hitTest({100, 297}, t));  // bottom edge

        // A shell is never hit, also where no piece lies.
        const std::vector<SpaceItem> a{leaf("a", 3)};
        const std::vector<SpaceItem> b{leaf("b", 1)};
        const Shapes two = layout(std::vector{group("a", a), group("b", b)}, SpaceMapStyle::Treemap, {404, 304});
        // (10, 10) lies inside group a's shell but above its tile, which starts at y = 23, so
        // neither a hit nor an action results.
        QVERIFY(!hitTest({10, 10}, two));
        QVERIFY(!action({10, 10}, two).has_value());
    }

    void actions() {
        // Folder c holds 64, 36 and a remainder of 9 items sized 40, so its value is 140 beside
        // b's 20.
        const std::vector<SpaceItem> items{folder("c", {leaf("c/a", 64), leaf("c/b", 36)}, SpaceRemainder{9, 40}),
                                           leaf("b", 20)};
        const std::vector groups{group("g", items)};
        const Shapes s = layout(groups, SpaceMapStyle::Bubbles, {800, 600});
        QString selected, opened;
        int rest = 0;
        SpaceMapRemainderTap<SpaceItem> got;
        auto onSelect = [&](const SpaceItem& n) { selected = n.id(); };
        auto onOpen = [&](const SpaceItem& n) { opened = n.id(); };
        auto onRest = [&](const SpaceMapRemainderTap<SpaceItem>& t) {
            ++rest;
            got = t;
        };
        // Clears the strings before each click but not the rest counter, so later checks see the
        // running total; withRest false passes an empty std::function in place of onRest.
        auto click = [&](Point at, bool withRest = true) {
            selected.clear();
            opened.clear();
            if (const auto a = action(at, s))
                perform<SpaceItem>(*a, onSelect, onOpen,
                                   withRest ? onRest : std::function<void(const SpaceMapRemainderTap<SpaceItem>&)>());
        };
        QCOMPARE(s.size(), size_t(5));  // container, its two children and remainder, the leaf
        const Geometry& c = s[0].geometry;
        // A point 2 inside the container's top edge lands on the container itself, which opens c
        // rather than selecting it.
        click({c.center.x, c.center.y - c.radius + 2});
        QCOMPARE(opened, QStringLiteral("c"));
        QVERIFY(selected.isEmpty());
        click(s[1].geometry.center);
        QCOMPARE(selected, QStringLiteral("c/a"));
        click(s[4].geometry.center);
        QCOMPARE(selected, QStringLiteral("b"));
        QCOMPARE(s[3].target.kind, TargetKind::Rest);
        // Without a remainder handler the tap does nothing and the counter stays 0.
        click(s[3].geometry.center, false);
        QCOMPARE(rest, 0);
        click(s[3].geometry.center);
        QCOMPARE(rest, 1);
        // The tap carries the address of the very item in items, along with the two children shown
        // and the remainder as given.
        QCOMPARE(got.parent, &items[0]);
        QCOMPARE(got.groupID, QStringLiteral("g"));
        QCOMPARE(got.shown, qint64(2));
        QCOMPARE(got.rest, (SpaceRemainder{9, 40}));
        // A point outside every shape fires no callback.
        click({1, 1});
        QVERIFY(selected.isEmpty() && opened.isEmpty());
        QCOMPARE(rest, 1);
    }

    void model() {
        // Parsing is case-sensitive and rejects empty text.
        QVERIFY(spaceMapStyleFromRaw("treemap") == SpaceMapStyle::Treemap);
        QVERIFY(!spaceMapStyleFromRaw("Treemap"));
        QVERIFY(!spaceMapStyleFromRaw(""));
        QVERIFY(!leaf("a", 1).hasChildren());
        QVERIFY(folder("f", {leaf("a", 1)}).hasChildren());
        // Remainders with equal counts but different sizes are unequal, and so are folders whose
        // nested leaf values differ.
        QVERIFY(!(SpaceRemainder{1, 2} == SpaceRemainder{1, 3}));
        QVERIFY(!(folder("f", {folder("g", {leaf("a", 1)})}) == folder("f", {folder("g", {leaf("a", 2)})})));
        const SpaceMapOptions o;
        // Checks the defaults the other tests rely on: a cap of 400 per level, depth 6, nesting
        // from radius 16, and 0.84 for nestFill.
        QCOMPARE(o.maxItemsPerLevel, 400);
        QCOMPARE(o.maxDepth, 6);
        QCOMPARE(o.nestMinRadius, 16.0);
        QCOMPARE(o.nestFill, 0.84);
    }
};

QTEST_MAIN(SpaceMapLayoutTest)
#include "tst_spacemap_layout.moc"
