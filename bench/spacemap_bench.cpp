// Space map at scale: layout, a hit test that misses everything, and a
// repaint at 1200 x 800 (1x and 2x), for three trees of 100,000 leaves (one
// flat level; 250 folders of 400; six levels deep) in both styles.
#include "spacemaplargesample.h"
#include "spacemappainter.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <memory>

using namespace orvia::spacemap;

namespace {

// The map shows a tree's top level, as a host shows an opened folder.
SpaceMapSource& fixture(int kind) {
    static std::shared_ptr<SpaceMapSource> sources[3];
    if (!sources[kind]) sources[kind] = largeSampleSource(LargeTree(kind));
    return *sources[kind];
}

const char* const kTrees[] = {"flat", "250x400", "six levels"};
const Size kMap{1200, 800};

void BM_Layout(benchmark::State& state) {
    SpaceMapSource& source = fixture(int(state.range(0)));
    const auto style = state.range(1) ? SpaceMapStyle::Treemap : SpaceMapStyle::Bubbles;
    size_t shapes = 0;
    for (auto _ : state) {
        auto out = source.layout(style, kMap, {});
        shapes = out.size();
        benchmark::DoNotOptimize(out);
    }
    state.SetLabel(std::string(kTrees[state.range(0)]) + (state.range(1) ? " treemap" : " bubbles") + ", " +
                   std::to_string(shapes) + " shapes");
}

void BM_HitTestMiss(benchmark::State& state) {
    SpaceMapSource& source = fixture(int(state.range(0)));
    const auto style = state.range(1) ? SpaceMapStyle::Treemap : SpaceMapStyle::Bubbles;
    const auto shapes = source.layout(style, kMap, {});
    // A point no shape holds: the top-left corner (outside the treemap's
    // 2-point inset and every circle).
    const Point miss{0.5, 0.5};
    for (auto _ : state) {
        int hit = -1;
        for (size_t i = shapes.size(); i-- > 0;) {
            if (shapes[i].kind != TargetKind::Group && shapes[i].geometry.contains(miss)) {
                hit = int(i);
                break;
            }
        }
        benchmark::DoNotOptimize(hit);
    }
    state.SetLabel(std::string(kTrees[state.range(0)]) + (state.range(1) ? " treemap" : " bubbles") + ", " +
                   std::to_string(shapes.size()) + " shapes");
}

void BM_Repaint(benchmark::State& state) {
    SpaceMapSource& source = fixture(int(state.range(0)));
    const auto style = state.range(1) ? SpaceMapStyle::Treemap : SpaceMapStyle::Bubbles;
    PaintRequest rq;
    rq.shapes = source.layout(style, kMap, {});
    rq.size = kMap;
    rq.devicePixelRatio = double(state.range(2));
    rq.restColor = QColor::fromRgbF(0.45f, 0.45f, 0.45f);
    rq.backdrop = QColor(10, 15, 36);
    rq.primary = Qt::white;
    rq.secondary = Qt::gray;
    for (auto _ : state) {
        QImage image = paintSpaceMap(rq);
        benchmark::DoNotOptimize(image);
    }
    state.SetLabel(std::string(kTrees[state.range(0)]) + (state.range(1) ? " treemap" : " bubbles") + " @" +
                   std::to_string(state.range(2)) + "x");
}

void trees(benchmark::internal::Benchmark* b) {
    for (int tree = 0; tree < 3; ++tree)
        for (int style = 0; style < 2; ++style) b->Args({tree, style});
}

void treesAndScales(benchmark::internal::Benchmark* b) {
    for (int tree = 0; tree < 3; ++tree)
        for (int style = 0; style < 2; ++style)
            for (int scale = 1; scale <= 2; ++scale) b->Args({tree, style, scale});
}

}  // namespace

BENCHMARK(BM_Layout)->Apply(trees)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HitTestMiss)->Apply(trees)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Repaint)->Apply(treesAndScales)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    // Text layout in the repaint needs a GUI application (fonts).
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
