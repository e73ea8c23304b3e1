// The force graph's pure parts as tables: label modes and physics equality,
// the layout's seeding, rebuild rule, step scale, repulsion forms and hit
// tests, the frame statistics, the display list (detail levels, edge and
// particle rules, labels, callout, batches), the vertex arrays and the
// accessible summary.
#include "forcegraphgeometry.h"
#include "forcegraphrender.h"
#include "forcegraphsim.h"
#include "forcegraphstats.h"
#include "forcegraphvalues.h"

#include <QtTest>

#include <cmath>
#include <limits>

using namespace orvia;
using namespace orvia::forcegraph;

namespace {

// Seven colours for the display-list tests. A node's group picks one: buckets() expects a negative
// group to take kPalette[0], and group 9 to take kPalette[2], which is 9 mod 7.
const QList<QColor> kPalette{QColor(10, 132, 255), QColor(0, 122, 255),  QColor(52, 199, 89),  QColor(255, 149, 0),
                             QColor(175, 82, 222), QColor(48, 176, 199), QColor(142, 142, 147)};

// The id doubles as the label. color is left empty, so nodeColor falls back to the group's palette
// colour.
ForceNode node(const QString& id, int group = 0, double weight = 1) { return {id, id, group, weight, std::nullopt}; }

// Gives ids n0 up to n(n−1) and no edges; each test adds its own edges.
std::vector<ForceNode> chain(int n) {
    std::vector<ForceNode> nodes;
    for (int i = 0; i < n; ++i) nodes.push_back(node(QStringLiteral("n%1").arg(i)));
    return nodes;
}

// Forces off: only the drift moves an unpinned body.
ForceGraphPhysics still() { return {0, 95, 0, 0, 0, true}; }

// Holds pointers to the sample's nodes and edges and to sim, so both must outlive every use of the
// returned input. The time is fixed at 0 and the style is the same in every case, so only the
// sample and the focus change between tests.
FrameInput frame(const ForceGraphSample& s, const ForceGraphSim& sim, double w, double h) {
    FrameInput in;
    in.nodes = &s.nodes;
    in.edges = &s.edges;
    in.options = s.options;
    in.sim = &sim;
    in.style.palette = kPalette;
    in.style.label = Qt::white;
    in.style.secondaryLabel = Qt::gray;
    in.style.dimmedOpacity = 0.35;
    in.width = w;
    in.height = h;
    in.now = 0;
    return in;
}

// An op with a count above 1 draws many elements in one call. Ops with a count of one are elements
// drawn by themselves.
int batchedOps(const std::vector<StrokeOp>& ops) {
    return int(std::count_if(ops.begin(), ops.end(), [](const StrokeOp& o) { return o.count > 1; }));
}

}  // namespace

class ForceGraphTest : public QObject {
    Q_OBJECT

private slots:
    void labelMode_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("mode");  // -1: none
        // Texts are exact lower-case words, and a parsed value must print back to the same text.
        QTest::newRow("auto") << "auto" << int(LabelMode::Auto);
        QTest::newRow("all") << "all" << int(LabelMode::All);
        QTest::newRow("hover") << "hover" << int(LabelMode::Hover);
        QTest::newRow("capital") << "Auto" << -1;
        QTest::newRow("empty") << "" << -1;
        QTest::newRow("padded") << " all" << -1;
    }
    void labelMode() {
        QFETCH(QString, text);
        QFETCH(int, mode);
        const std::optional<LabelMode> parsed = labelModeFromText(text);
        QCOMPARE(parsed ? int(*parsed) : -1, mode);
        if (parsed) QCOMPARE(labelModeText(*parsed), text);
    }

    void physicsEquality() {
        ForceGraphPhysics a, b;
        QVERIFY(a == b);
        b.fastRepulsion = !a.fastRepulsion;
        QVERIFY(a != b);
        ForceGraphPhysics nan;
        nan.gravity = std::numeric_limits<double>::quiet_NaN();
        // Equality compares field by field, so a NaN field makes a value unequal even to itself.
        QVERIFY(!(nan == nan));
        // Missing keys keep their defaults; a given key wins.
        const ForceGraphPhysics parsed = physicsFromVariant(QVariantMap{{QStringLiteral("repulsion"), 1.2}});
        QCOMPARE(parsed.repulsion, 1.2);
        QCOMPARE(parsed.springLength, ForceGraphPhysics().springLength);
    }

    // The preview sample seeds its first two nodes in their sectors.
    void previewSeeds() {
        const ForceGraphSample s = previewSample();
        ForceGraphSim sim;
        // sync builds one body per node and one spring per usable edge from the 14-node, 13-edge
        // preview. degree counts the springs at each body, so the leaf n13 has 1.
        sim.sync(s.nodes, s.edges, 520, 230);
        QCOMPARE(sim.bodies.size(), size_t(14));
        QCOMPARE(sim.springs.size(), size_t(13));
        QVERIFY(std::abs(sim.bodies[0].p.x() - 287.1011) < 1e-3);
        QVERIFY(std::abs(sim.bodies[0].p.y() - 76.6162) < 1e-3);
        QVERIFY(std::abs(sim.bodies[1].p.x() - 289.2008) < 1e-3);
        QVERIFY(std::abs(sim.bodies[1].p.y() - 131.3999) < 1e-3);
        QCOMPARE(ForceGraphSim::unitHash(QString()), 0.56037);
        QCOMPARE(sim.degree[0], 2);
        QCOMPARE(sim.degree[13], 1);
    }

    // Reordering rebuilds (positions kept, pins cleared, temperature 14);
    // relabelling, regrouping, reweighting and recolouring do not.
    void rebuildRule_data() {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("rebuilds");
        QTest::newRow("reorder") << "reorder" << true;
        QTest::newRow("add a node") << "add" << true;
        QTest::newRow("one edge less") << "edge" << true;
        QTest::newRow("labels, groups, weights, colours") << "relabel" << false;
        QTest::newRow("edge moved to other ends") << "rewire" << false;
    }
    // step() sets lastTick, and pinning body 3 and setting temp to 2 leave further markers. After
    // the second sync, a rebuild shows as temp back at 14, the pin gone and lastTick cleared. A
    // change that keeps the structure leaves all three as they were.
    void rebuildRule() {
        QFETCH(QString, change);
        QFETCH(bool, rebuilds);
        ForceGraphSample s = previewSample();
        ForceGraphSim sim;
        sim.sync(s.nodes, s.edges, 520, 230);
        sim.step(s.physics, 1.0, 520, 230);
        sim.pin(3, QPointF(100, 100));
        sim.temp = 2;
        const QPointF n5 = sim.bodies[5].p;
        // Kept to check that an edge moved to other ends, with the count unchanged, does not
        // replace the springs.
        const std::vector<ForceGraphSim::Spring> springs = sim.springs;
        if (change == "reorder") {
            // The swap moves n5 to index 0. That is why the position check below goes through
            // sim.index, the id-to-body map, rather than a fixed index.
            std::swap(s.nodes[0], s.nodes[5]);
        } else if (change == "add") {
            s.nodes.push_back(node(QStringLiteral("n14")));
        } else if (change == "edge") {
            s.edges.pop_back();
        } else if (change == "relabel") {
            for (ForceNode& n : s.nodes) {
                n.label += QStringLiteral("!");
                n.group += 1;
                n.weight *= 3;
                n.color = Qt::red;
            }
        } else {
            // Edge 0 now joins n12 and n13 with weight 5. The test still expects spring 0's end a
            // and weight w to stay as they were, and no rebuild.
            s.edges[0] = {QStringLiteral("n12"), QStringLiteral("n13"), 5};
        }
        sim.sync(s.nodes, s.edges, 520, 230);
        QCOMPARE(sim.temp, rebuilds ? 14.0 : 2.0);
        // A body stays pinned only when the structure is kept.
        QCOMPARE(sim.bodies[3].pinned, !rebuilds);
        QCOMPARE(sim.lastTick.has_value(), !rebuilds);
        // Surviving ids keep their positions.
        QCOMPARE(sim.bodies[size_t(sim.index.value(QStringLiteral("n5")))].p, n5);
        if (change == "rewire") {
            QCOMPARE(sim.springs.size(), springs.size());
            QCOMPARE(sim.springs[0].a, springs[0].a);
            QCOMPARE(sim.springs[0].w, springs[0].w);
        }
    }

    // Edges to unknown ids and self-loops make no spring and no degree.
    void strayEdges() {
        const std::vector<ForceNode> nodes = chain(3);
        const std::vector<ForceEdge> edges{{QStringLiteral("n0"), QStringLiteral("n1"), 1},
                                           {QStringLiteral("n0"), QStringLiteral("ghost"), 1},
                                           {QStringLiteral("n2"), QStringLiteral("n2"), 1}};
        ForceGraphSim sim;
        sim.sync(nodes, edges, 300, 300);
        // The edge to an id with no node and the self-loop on n2 are dropped. That leaves one
        // spring, n0 to n1, and degrees 1, 1 and 0.
        QCOMPARE(sim.springs.size(), size_t(1));
        QCOMPARE(sim.degree, (std::vector<int>{1, 1, 0}));
    }

    // Scale 1 first, 2 after a pause, 0 when time does not advance.
    void stepScale_data() {
        QTest::addColumn<double>("gap");
        QTest::addColumn<double>("scale");
        // The scale counts 60 Hz frames since the last step, capped at 2. One frame gives 1, half
        // a second gives 2, and no time or time going back gives 0.
        QTest::newRow("a frame at 60 Hz") << 1.0 / 60 << 1.0;
        QTest::newRow("a long pause") << 0.5 << 2.0;
        QTest::newRow("same time") << 0.0 << 0.0;
        QTest::newRow("time went back") << -1.0 << 0.0;
    }
    void stepScale() {
        QFETCH(double, gap);
        QFETCH(double, scale);
        const std::vector<ForceNode> nodes = chain(2);
        ForceGraphSim sim;
        sim.sync(nodes, {}, 400, 400);
        ForceGraphPhysics p = still();
        p.idleEnergy = 0.1;
        // The first step has no lastTick, so it uses scale 1 whatever the time. temp cools from 14
        // to 14 × 0.965 = 13.51.
        sim.step(p, 100, 400, 400);
        QVERIFY(std::abs(sim.temp - 14 * 0.965) < 1e-9);  // scale 1
        const QPointF before = sim.bodies[0].p;
        sim.step(p, 100 + gap, 400, 400);
        // Cooling is 0.965 raised to the scale. After a long pause temp is 13.51 × 0.965² ≈ 12.58.
        // At scale 0, temp and positions stay unchanged.
        QVERIFY(std::abs(sim.temp - 14 * 0.965 * std::pow(0.965, scale)) < 1e-9);
        if (scale == 0) QCOMPARE(sim.bodies[0].p, before);
    }

    // Two bodies on one point part: the lower index to smaller x, larger y.
    void coincidentBodies() {
        const std::vector<ForceNode> nodes = chain(2);
        ForceGraphSim sim;
        sim.sync(nodes, {}, 400, 400);
        // Two bodies on one point give no direction to repel along. The split is fixed by index,
        // so the result is the same on every run.
        sim.bodies[0].p = sim.bodies[1].p = QPointF(200, 200);
        ForceGraphPhysics p = still();
        p.repulsion = 1;
        sim.step(p, 0, 400, 400);
        QVERIFY(sim.bodies[0].p.x() < 199);
        QVERIFY(sim.bodies[0].p.y() > 201);
        QVERIFY(sim.bodies[1].p.x() > 201);
        QVERIFY(sim.bodies[1].p.y() < 199);
    }

    // 301 bodies: with the grid, bodies more than 2.2 k apart stop
    // repelling; without it they still do.
    void fastRepulsion_data() {
        QTest::addColumn<bool>("fast");
        QTest::newRow("grid") << true;
        QTest::newRow("exact") << false;
    }
    void fastRepulsion() {
        QFETCH(bool, fast);
        const std::vector<ForceNode> nodes = chain(301);
        ForceGraphSim sim;
        sim.sync(nodes, {}, 2000, 2000);
        // Pinned, the 300 others stay at (1900, 1900). Body 0 at (100, 100) lies 1800 × √2 ≈ 2546
        // points from them.
        for (int i = 1; i < 301; ++i) sim.pin(i, QPointF(1900, 1900));
        sim.bodies[0].p = QPointF(100, 100);
        ForceGraphPhysics p = still();
        p.repulsion = 1;
        p.fastRepulsion = fast;
        sim.step(p, 0, 2000, 2000);
        const QPointF moved = sim.bodies[0].p - QPointF(100, 100);
        const double distance = std::hypot(moved.x(), moved.y());
        // Without the grid, body 0 must be pushed more than 5 points.
        if (fast) QVERIFY2(distance <= 0.15, qPrintable(QString::number(distance)));  // the drift alone
        else QVERIFY2(distance > 5, qPrintable(QString::number(distance)));
    }

    void nearestBody_data() {
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<double>("radius");
        QTest::addColumn<int>("index");  // -1: none
        // The bodies sit at (0, 0) and (100, 0). A point at (50, 0) is 50 from both, and the lower
        // index wins. A distance equal to the radius counts as a hit, while 20.01 does not.
        QTest::newRow("tie: lower index") << QPointF(50, 0) << 60.0 << 0;
        QTest::newRow("exactly at the radius") << QPointF(0, 20) << 20.0 << 0;
        QTest::newRow("just outside") << QPointF(0, 20.01) << 20.0 << -1;
        QTest::newRow("nearer one") << QPointF(90, 0) << 20.0 << 1;
    }
    void nearestBody() {
        QFETCH(QPointF, point);
        QFETCH(double, radius);
        QFETCH(int, index);
        ForceGraphSim sim;
        sim.sync(chain(2), {}, 200, 200);
        sim.bodies[0].p = QPointF(0, 0);
        sim.bodies[1].p = QPointF(100, 0);
        const std::optional<int> found = sim.nearestBody(point, radius);
        // nodeID must agree with nearestBody: the id of the same body, or nothing.
        QCOMPARE(found.value_or(-1), index);
        QCOMPARE(sim.nodeID(point, radius).value_or(QString()),
                 index < 0 ? QString() : QStringLiteral("n%1").arg(index));
    }

    void emptyAndOutOfRange() {
        ForceGraphSim sim;
        // With no bodies, a step does nothing, not even setting lastTick.
        sim.step(ForceGraphPhysics(), 5, 100, 100);
        QVERIFY(!sim.lastTick);
        QVERIFY(!sim.nearestBody(QPointF(0, 0), 1000));
        sim.sync(chain(1), {}, 100, 100);
        // Indices 1, -1 and 7 all lie outside the single body, so all are ignored and body 0 stays
        // unpinned.
        sim.pin(1, QPointF(0, 0));
        sim.pin(-1, QPointF(0, 0));
        sim.unpin(7);
        QVERIFY(!sim.bodies[0].pinned);
        // A canvas lower than 32 points leaves bodies at H − 16.
        sim.step(ForceGraphPhysics(), 5, 100, 20);
        // With H = 20, the body sits at 20 − 16 = 4.
        QCOMPARE(sim.bodies[0].p.y(), 4.0);
    }

    void stats() {
        ForceGraphStats s;
        // From these arguments the test expects 1 ms of step time and 2 ms of draw time. The first
        // record has no earlier time, so the frame interval is still 0.
        s.record(10.000, 0, 1'000'000, 3'000'000, 14, 13, 20, QSizeF(520, 230));
        QCOMPARE(s.frameMs(), 0.0);  // no interval yet
        QCOMPARE(s.stepMs(), 1.0);
        QCOMPARE(s.drawMs(), 2.0);
        // 16 ms later the frame time is 16 ms, which is 1000 / 16 = 62.5 fps.
        s.record(10.016, 0, 0, 0, 14, 13, 20, QSizeF(520, 230));
        QVERIFY(std::abs(s.frameMs() - 16) < 1e-6);
        QVERIFY(std::abs(s.fps() - 62.5) < 1e-4);
        QVERIFY(std::abs(s.worstFrameMs() - 16) < 1e-6);
        QCOMPARE(s.recentFrameMs().size(), size_t(1));
        s.record(10.048, 0, 0, 0, 14, 13, 20, QSizeF(520, 230));
        // The next interval is 32 ms. The frame time moves to 0.88 × 16 + 0.12 × 32 = 17.92, while
        // the worst frame keeps the raw 32.
        QVERIFY(std::abs(s.frameMs() - 17.92) < 1e-6);
        QVERIFY(std::abs(s.worstFrameMs() - 32) < 1e-6);
        QVERIFY(std::abs(s.fps() - 1000 / 17.92) < 1e-6);
        // A gap of a second or more and a repeated time measure nothing.
        s.record(11.548, 0, 0, 0, 14, 13, 20, QSizeF(520, 230));
        s.record(11.548, 0, 0, 0, 14, 13, 20, QSizeF(520, 230));
        QVERIFY(std::abs(s.frameMs() - 17.92) < 1e-6);
        QCOMPARE(s.recentFrameMs().size(), size_t(2));
        // reset clears the rates but keeps the last node count and canvas size.
        s.reset();
        QCOMPARE(s.fps(), 0.0);
        QCOMPARE(s.medianFps(), 0.0);
        QCOMPARE(s.nodes(), 14);
        QCOMPARE(s.canvas(), QSizeF(520, 230));
        // The ring keeps the latest 120.
        for (int i = 0; i <= 121; ++i) s.record(20 + i * 0.01 + (i == 121 ? 0.03 : 0), 0, 0, 0, 1, 0, 0, QSizeF());
        QCOMPARE(s.recentFrameMs().size(), size_t(120));
        QVERIFY(std::abs(s.recentFrameMs().back() - 40) < 1e-6);
    }

    void medianFps() {
        ForceGraphStats s;
        double t = 0;
        s.record(t, 0, 0, 0, 0, 0, 0, QSizeF());
        // Intervals of 40, 10, 30 and 20 ms sort to 10, 20, 30, 40. With an even count, the median
        // is the upper middle value, 30, not the mean of 20 and 30.
        for (double ms : {40.0, 10.0, 30.0, 20.0}) s.record(t += ms / 1000, 0, 0, 0, 0, 0, 0, QSizeF());
        QVERIFY(std::abs(s.medianFrameMs() - 30) < 1e-6);
        QVERIFY(std::abs(s.medianFps() - 1000.0 / 30) < 1e-6);
    }

    void detailLevel_data() {
        QTest::addColumn<int>("nodes");
        QTest::addColumn<double>("width");
        QTest::addColumn<bool>("autoLOD");
        QTest::addColumn<int>("level");
        // Every case passes 700 as the third argument. Up to 700 nodes stay Full only with enough
        // width: 2800 points is enough, 1200 is not. From 701 to 1500 the level is Reduced and
        // above 1500 Minimal, whatever the width. With autoLOD off, every size is Full.
        QTest::newRow("small, roomy") << 14 << 520.0 << true << int(DetailLevel::Full);
        QTest::newRow("700 with room") << 700 << 2800.0 << true << int(DetailLevel::Full);
        QTest::newRow("700, crowded") << 700 << 1200.0 << true << int(DetailLevel::Reduced);
        QTest::newRow("701") << 701 << 5000.0 << true << int(DetailLevel::Reduced);
        QTest::newRow("1500") << 1500 << 5000.0 << true << int(DetailLevel::Reduced);
        QTest::newRow("1501") << 1501 << 5000.0 << true << int(DetailLevel::Minimal);
        QTest::newRow("autoLOD off") << 10000 << 100.0 << false << int(DetailLevel::Full);
    }
    void detailLevel() {
        QFETCH(int, nodes);
        QFETCH(double, width);
        QFETCH(bool, autoLOD);
        QFETCH(int, level);
        QCOMPARE(int(forcegraph::detailLevel(nodes, width, 700, autoLOD)), level);
    }

    void stride_data() {
        QTest::addColumn<int>("springs");
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("stride");
        // Reduced allows 600 springs, so 1200 springs give a stride of 2, and 600 or fewer give 1.
        // Minimal's smaller cap gives a stride of 11 for 3000 springs. Full has no cap.
        QTest::newRow("1200 reduced") << 1200 << int(DetailLevel::Reduced) << 2;
        QTest::newRow("599 reduced") << 599 << int(DetailLevel::Reduced) << 1;
        QTest::newRow("600 reduced: at the cap") << 600 << int(DetailLevel::Reduced) << 1;
        QTest::newRow("3000 minimal") << 3000 << int(DetailLevel::Minimal) << 11;
        QTest::newRow("10000 full: no cap") << 10000 << int(DetailLevel::Full) << 1;
    }
    void stride() {
        QFETCH(int, springs);
        QFETCH(int, level);
        QFETCH(int, stride);
        QCOMPARE(particleStride(springs, DetailLevel(level)), stride);
    }

    // The heaviest edge: opacity 0.65, width 3.0, glow 6.8, 3 particles; a
    // weightless one: 0.2, 0.8, 1 particle.
    void edgeRule() {
        ForceGraphSample s;
        s.nodes = chain(3);
        // Weights 2 and 0 put the two edges at the top and bottom of the weight scale.
        s.edges = {{QStringLiteral("n0"), QStringLiteral("n1"), 2}, {QStringLiteral("n1"), QStringLiteral("n2"), 0}};
        ForceGraphSim sim;
        sim.sync(s.nodes, s.edges, 520, 230);
        const DisplayList list = buildDisplayList(frame(s, sim, 520, 230));
        QCOMPARE(int(list.level), int(DetailLevel::Full));
        // In edge order, each edge draws a glow stroke and then its stroke. strokes[1] is the
        // heavy edge's stroke, in the colour of n0's group, palette entry 0.
        QCOMPARE(list.strokes.size(), size_t(4));  // glow and stroke each
        QVERIFY(std::abs(list.strokes[0].width - 6.8) < 1e-9);
        QVERIFY(std::abs(list.strokes[1].width - 3.0) < 1e-9);
        QVERIFY(std::abs(list.strokes[1].from.alphaF() - 0.65) < 0.005);
        QCOMPARE(list.strokes[1].from.rgb(), kPalette[0].rgb());
        QVERIFY(std::abs(list.strokes[3].width - 0.8) < 1e-9);
        QVERIFY(std::abs(list.strokes[3].to.alphaF() - 0.2) < 0.005);
        // 3 particles for the heavy edge plus 1 for the light one.
        QCOMPARE(list.particles, 4);
    }

    // A focus: particles only on edges inside it; nodes outside dimmed; an
    // unknown focus id focuses nothing and shows no callout.
    void focus() {
        ForceGraphSample s = previewSample();
        ForceGraphSim sim;
        sim.sync(s.nodes, s.edges, 520, 230);
        FrameInput in = frame(s, sim, 520, 230);
        in.selectedID = QStringLiteral("n13");  // a leaf: one spring, to n6
        const DisplayList focused = buildDisplayList(in);
        QCOMPARE(focused.particles, 3);  // its one edge, of the largest weight
        QVERIFY(focused.callout);
        // The callout shows the label, a middle dot and the node's link count.
        QCOMPARE(focused.callout->text, QStringLiteral("n13 \u00b7 1 links"));
        // The unknown hover id, set on top of the selection, decides what is shown. It brings no
        // callout and leaves every edge unfocused, so all 13 edges carry 3 particles each.
        in.hoverID = QStringLiteral("ghost");
        const DisplayList unknown = buildDisplayList(in);
        QVERIFY(!unknown.callout);
        QCOMPARE(unknown.particles, 13 * 3);
    }

    // The callout stays 4 points inside the canvas.
    void callout_data() {
        QTest::addColumn<QPointF>("at");
        QTest::addColumn<QString>("edge");
        // Body 13 is pinned near each border, where its callout would spill over. The box is
        // pushed back to 4 points inside, so its right edge sits at 520 − 4 = 516.
        QTest::newRow("right") << QPointF(515, 120) << "right";
        QTest::newRow("left") << QPointF(3, 120) << "left";
        QTest::newRow("top") << QPointF(260, 2) << "top";
    }
    void callout() {
        QFETCH(QPointF, at);
        QFETCH(QString, edge);
        const ForceGraphSample s = previewSample();
        ForceGraphSim sim;
        sim.sync(s.nodes, s.edges, 520, 230);
        sim.pin(13, at);
        FrameInput in = frame(s, sim, 520, 230);
        in.hoverID = QStringLiteral("n13");
        const DisplayList list = buildDisplayList(in);
        QVERIFY(list.callout);
        const QRectF box = list.callout->box;
        if (edge == "right") QVERIFY(std::abs(box.right() - 516) < 1e-9);
        if (edge == "left") QCOMPARE(box.left(), 4.0);
        if (edge == "top") QCOMPARE(box.top(), 4.0);
    }

    // "all" with 2,000 nodes at the minimal level labels only important
    // and focused nodes.
    void labelsAtSize() {
        // 2,000 nodes on a 1200-wide canvas fall into the Minimal level.
        ForceGraphSample s = stressSample(2000, 3000, 6);
        s.options.labels = LabelMode::All;
        ForceGraphSim sim;
        sim.sync(s.nodes, s.edges, 1200, 800);
        FrameInput in = frame(s, sim, 1200, 800);
        in.selectedID = QStringLiteral("n5");
        const DisplayList list = buildDisplayList(in);
        QCOMPARE(int(list.level), int(DetailLevel::Minimal));
        const std::optional<std::vector<bool>> set = neighbourhood(sim, in.selectedID);
        double largest = 0;
        for (const ForceNode& n : s.nodes) largest = std::max(largest, n.weight);
        int expected = 0;
        // A label is due for a degree of 8 or more, a weight of at least 0.7 of the largest, or a
        // place in the selection's neighbourhood. Fewer than 200 of the 2,000 nodes qualify, so
        // the "all" mode is indeed filtered.
        for (size_t i = 0; i < s.nodes.size(); ++i)
            if (sim.degree[i] >= 8 || s.nodes[i].weight >= 0.7 * largest || (*set)[i]) ++expected;
        QVERIFY(expected < 200);
        QCOMPARE(int(list.labels.size()), expected);
    }

    // Minimal level: at most six edge strokes, one particle fill and two
    // node fills per group, plus the elements drawn one by one.
    void batches_data() {
        QTest::addColumn<bool>("focused");
        QTest::newRow("no focus") << false;
        QTest::newRow("focus") << true;
    }
    void batches() {
        QFETCH(bool, focused);
        const int groups = 5;
        ForceGraphSample s = stressSample(2000, 3000, groups);
        // A node with its own colour cannot join its group's batch.
        s.nodes[7].color = Qt::red;  // always drawn by itself
        ForceGraphSim sim;
        sim.sync(s.nodes, s.edges, 1200, 800);
        FrameInput in = frame(s, sim, 1200, 800);
        if (focused) in.selectedID = QStringLiteral("n0");
        const DisplayList list = buildDisplayList(in);
        // Edge strokes are batched per group: at least one batch and at most six per group.
        QVERIFY(batchedOps(list.strokes) <= 6 * groups);
        QVERIFY(batchedOps(list.strokes) >= groups);
        const auto batchedDiscs = [](const std::vector<DiscOp>& ops) {
            return int(std::count_if(ops.begin(), ops.end(), [](const DiscOp& o) { return o.count > 1; }));
        };
        QVERIFY(batchedDiscs(list.particleOps) <= groups);
        // A focus may double the number of node batches per group.
        QVERIFY(batchedDiscs(list.nodeOps) <= (focused ? 2 : 1) * groups);
        // The individually drawn: the coloured node (fill and rim), and the
        // focused neighbourhood.
        const std::optional<std::vector<bool>> set = neighbourhood(sim, in.selectedID);
        // Starts at 1 for node 7. Each member of the focus neighbourhood other than node 7 adds
        // one, and every such node takes two ops, a fill and a rim.
        int single = 1;
        if (set)
            for (size_t i = 0; i < set->size(); ++i)
                if ((*set)[i] && i != 7) ++single;
        QCOMPARE(int(list.nodeOps.size()) - batchedDiscs(list.nodeOps), 2 * single);
        // Batches lie above the nodes drawn one by one.
        QVERIFY(list.nodeOps.back().count > 1);
        const int stride = particleStride(qsizetype(sim.springs.size()), DetailLevel::Minimal);
        // At most 3 particles for each spring the stride keeps, plus one spring to allow for the
        // division rounding down.
        QVERIFY(list.particles <= 3 * (int(sim.springs.size()) / stride + 1));
    }

    // Exactly 0.66 of the largest weight is the middle bucket, 0.33 the
    // lowest; a negative group paints as group 0.
    void buckets() {
        ForceGraphSample s;
        // 1,600 nodes force the Minimal level. The first four get group -2, which paints as group
        // 0, so every node shares one colour.
        for (int i = 0; i < 1600; ++i) s.nodes.push_back(node(QStringLiteral("n%1").arg(i), i < 4 ? -2 : 0));
        s.edges = {{QStringLiteral("n0"), QStringLiteral("n1"), 0.66},
                   {QStringLiteral("n2"), QStringLiteral("n3"), 0.33},
                   {QStringLiteral("n4"), QStringLiteral("n5"), 1.0}};
        // With flow off there are no particles, so the strokes are only the edge buckets.
        s.options.flow = false;
        ForceGraphSim sim;
        sim.sync(s.nodes, s.edges, 1200, 800);
        const DisplayList list = buildDisplayList(frame(s, sim, 1200, 800));
        QCOMPARE(int(list.level), int(DetailLevel::Minimal));
        QCOMPARE(list.strokes.size(), size_t(3));  // buckets 0, 1, 2 of group 0, in key order
        // Width is 2.2 × k + 0.8, with k at 0.18, 0.5 and 0.85 for the three buckets. 0.66 of the
        // largest weight lands in the middle bucket and 0.33 in the lowest, so each boundary
        // belongs to the bucket below it.
        QVERIFY(std::abs(list.strokes[0].width - (2.2 * 0.18 + 0.8)) < 1e-9);
        QVERIFY(std::abs(list.strokes[1].width - (2.2 * 0.5 + 0.8)) < 1e-9);
        QVERIFY(std::abs(list.strokes[2].width - (2.2 * 0.85 + 0.8)) < 1e-9);
        QCOMPARE(list.strokes[0].from.rgb(), kPalette[0].rgb());
        QCOMPARE(list.nodeOps.size(), size_t(1));
        // With no focus and no node of its own colour, all 1,600 nodes go into one batch.
        QCOMPARE(list.nodeOps[0].count, 1600);
        // Groups outside the palette still get a colour: a negative group takes the first entry,
        // and a large one wraps around.
        QCOMPARE(nodeColor(node(QStringLiteral("x"), -3), kPalette), kPalette[0]);
        QCOMPARE(nodeColor(node(QStringLiteral("x"), 9), kPalette), kPalette[2]);
    }

    // Each vertex takes the colour of its projection on a→b, the outer
    // fringe is clear.
    void edgeVertices() {
        DisplayList list;
        // A straight curve from (0, 0) to (100, 0), with its control point on the line. It runs
        // red at a and blue at b, at width 4.
        list.curves.push_back({QPointF(0, 0), QPointF(50, 0), QPointF(100, 0)});
        list.strokes.push_back({0, 1, QColor(255, 0, 0), QColor(0, 0, 255), 4});
        FrameGeometry g;
        buildGeometry(list, 1, g);
        const int segments = curveSegments(list.curves[0]);
        // Each sample point along the curve makes a row of four vertices: outer fringe, two inner
        // vertices, outer fringe. The 18 indices per segment are the six triangles that join two
        // neighbouring rows.
        QCOMPARE(g.edgeVertices.size(), size_t(4 * (segments + 1)));
        QCOMPARE(g.edgeIndices.size(), size_t(18 * segments));
        // Index 1 is an inner vertex of the first row, at a, so it is fully red. The
        // second-to-last vertex is an inner vertex of the last row, so it is fully blue.
        const EdgeVertex& first = g.edgeVertices[1];
        QCOMPARE(int(first.r), 255);
        QCOMPARE(int(first.b), 0);
        const EdgeVertex& last = g.edgeVertices[g.edgeVertices.size() - 2];
        QCOMPARE(int(last.r), 0);
        QCOMPARE(int(last.b), 255);
        // Vertices 0 and 3, the fringe, have alpha 0, so the stroke fades out at its edges.
        QCOMPARE(int(g.edgeVertices[0].a), 0);
        QCOMPARE(int(g.edgeVertices[3].a), 0);
        // An inner vertex of the middle row lies near the midpoint, so its red and blue are nearly
        // equal.
        const EdgeVertex& middle = g.edgeVertices[size_t(4 * (segments / 2) + 1)];
        QVERIFY(std::abs(int(middle.r) - int(middle.b)) < 40);
    }

    // Straight pieces follow the curve within a fifth of a device pixel:
    // a straight edge takes the fewest, a bent one more, a sharper screen
    // more again, and a huge bend no more than 32.
    void edgeSegments_data() {
        QTest::addColumn<QPointF>("q");
        QTest::addColumn<double>("pixel");
        QTest::addColumn<int>("segments");
        // pixel is the size of one device pixel in points, 0.5 on a 2× screen. A straight curve
        // takes 2 segments. A bend of 18 over a span of 100 takes 7 at 1× and 10 at 2×. A huge
        // bend stops at 32, and a non-finite control point falls back to 2.
        QTest::newRow("straight") << QPointF(50, 0) << 1.0 << 2;
        QTest::newRow("bent 18 of 100") << QPointF(50, 18) << 1.0 << 7;
        QTest::newRow("bent 18 of 100 at 2x") << QPointF(50, 18) << 0.5 << 10;
        QTest::newRow("huge bend") << QPointF(50, 100000) << 1.0 << 32;
        QTest::newRow("not finite") << QPointF(qInf(), 0) << 1.0 << 2;
    }
    void edgeSegments() {
        QFETCH(QPointF, q);
        QFETCH(double, pixel);
        QFETCH(int, segments);
        const Curve c{QPointF(0, 0), q, QPointF(100, 0)};
        QCOMPARE(curveSegments(c, pixel), segments);
        // The point at t on the quadratic Bézier through a, q and b.
        const auto curvePoint = [](const Curve& c, double t) {
            return (1 - t) * (1 - t) * c.a + 2 * t * (1 - t) * c.q + t * t * c.b;
        };
        // The largest gap between the pieces and the curve, sampled.
        if (segments == 32 || !std::isfinite(q.x())) return;
        // Measures the curve's distance from each chord at seven points inside the segment. The
        // worst of these must stay within a fifth of a pixel.
        double worst = 0;
        for (int k = 0; k < segments; ++k) {
            const double t0 = double(k) / segments, t1 = double(k + 1) / segments;
            const QPointF p0 = curvePoint(c, t0), p1 = curvePoint(c, t1);
            for (int j = 1; j < 8; ++j) {
                const double f = j / 8.0;
                const QPointF on = curvePoint(c, t0 + f * (t1 - t0)), chord = p0 + f * (p1 - p0);
                worst = std::max(worst, std::hypot(on.x() - chord.x(), on.y() - chord.y()));
            }
        }
        QVERIFY2(worst <= 0.2 * pixel, qPrintable(QString::number(worst)));
    }

    void summary_data() {
        QTest::addColumn<int>("sample");
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << 0 << "no data";
        // The preview's summary names its three heaviest nodes. Equal weights keep list order, so
        // b comes before a. The edge count is reported as given, so 2 links are counted even
        // though no edge is checked against the nodes.
        QTest::newRow("preview") << 1 << "14 nodes, 13 links; largest: n0, n5, n10";
        QTest::newRow("equal weights in list order, stray edge counted") << 2 << "2 nodes, 2 links; largest: b, a";
    }
    void summary() {
        QFETCH(int, sample);
        QFETCH(QString, text);
        std::vector<ForceNode> nodes;
        // Sample 0 leaves both the nodes and the edge count empty, which gives "no data".
        qsizetype edges = 0;
        if (sample == 1) {
            const ForceGraphSample s = previewSample();
            nodes = s.nodes;
            edges = qsizetype(s.edges.size());
        } else if (sample == 2) {
            nodes = {node(QStringLiteral("b")), node(QStringLiteral("a"))};
            edges = 2;
        }
        QCOMPARE(accessibilitySummary(nodes, edges), text);
    }
};

QTEST_MAIN(ForceGraphTest)
#include "tst_charts_forcegraph.moc"
