// Charts at scale: the force graph's layout step at 300, 2,000 and 10,000
// bodies, its whole frame (layout, display list, vertex arrays) at 700
// nodes (full detail) and 2,000 nodes (batched), and the sparkline's
// reduction of 100,000 values to a 600-pixel line.
#include "chartvalues.h"
#include "forcegraphgeometry.h"
#include "forcegraphrender.h"
#include "forcegraphsim.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <cmath>

using namespace orvia;
using namespace orvia::forcegraph;

namespace {

constexpr double kWidth = 1200, kHeight = 800;

// A layout that has run for a second, as a graph on screen has.
struct Running {
    ForceGraphSample sample;
    ForceGraphSim sim;
    double now = 1000;

    Running(int nodes, int edges) : sample(stressSample(nodes, edges, 6)) {
        sim.sync(sample.nodes, sample.edges, kWidth, kHeight);
        for (int i = 0; i < 60; ++i) sim.step(sample.physics, now += 1.0 / 60, kWidth, kHeight);
    }
};

void BM_ForceGraphStep(benchmark::State& state) {
    const int n = int(state.range(0));
    Running r(n, n * 3 / 2);
    for (auto _ : state) {
        r.sim.sync(r.sample.nodes, r.sample.edges, kWidth, kHeight);
        r.sim.step(r.sample.physics, r.now += 1.0 / 60, kWidth, kHeight);
        benchmark::DoNotOptimize(r.sim.bodies.data());
    }
    state.SetLabel(std::to_string(n) + " bodies, " + std::to_string(r.sim.springs.size()) + " springs");
}

void BM_ForceGraphFrame(benchmark::State& state) {
    const int n = int(state.range(0));
    // 700 nodes on a canvas roomy enough for full detail; 2,000 batched.
    const double w = n <= 700 ? 1600 : kWidth, h = n <= 700 ? 1300 : kHeight;
    ForceGraphSample sample = stressSample(n, n * 3 / 2, 6);
    ForceGraphSim sim;
    sim.sync(sample.nodes, sample.edges, w, h);
    double now = 1000;
    for (int i = 0; i < 60; ++i) sim.step(sample.physics, now += 1.0 / 60, w, h);
    FrameInput in;
    in.nodes = &sample.nodes;
    in.edges = &sample.edges;
    in.options = sample.options;
    in.sim = &sim;
    in.style.palette = {Qt::blue, Qt::green, Qt::red, Qt::yellow, Qt::magenta, Qt::cyan, Qt::gray};
    in.selectedID = sample.nodes[0].id;
    in.width = w;
    in.height = h;
    FrameGeometry geometry;
    DisplayList list;
    for (auto _ : state) {
        sim.sync(sample.nodes, sample.edges, w, h);
        sim.step(sample.physics, now += 1.0 / 60, w, h);
        in.now = now;
        list = buildDisplayList(in);
        buildGeometry(list, 1, geometry);
        benchmark::DoNotOptimize(geometry.edgeVertices.data());
    }
    state.SetLabel(
        std::to_string(n) + " nodes, " + (list.level == DetailLevel::Minimal ? "batched" : "full") + ", " +
        std::to_string(geometry.edgeVertices.size() + geometry.nodeVertices.size() + geometry.particleVertices.size()) +
        " vertices");
}

void BM_SparklinePoints(benchmark::State& state) {
    std::vector<double> values(size_t(state.range(0)));
    for (size_t i = 0; i < values.size(); ++i) values[i] = std::sin(double(i) * 0.001) * 50 + double(i % 97);
    size_t points = 0;
    for (auto _ : state) {
        const QList<QPointF> p = charts::sparklinePoints(values, 600, 80, 600);
        points = size_t(p.size());
        benchmark::DoNotOptimize(p.constData());
    }
    state.SetLabel(std::to_string(values.size()) + " values, " + std::to_string(points) + " points");
}

}  // namespace

BENCHMARK(BM_ForceGraphStep)->Arg(300)->Arg(2000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ForceGraphFrame)->Arg(700)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SparklinePoints)->Arg(100000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    // The callout measures its text: fonts need the application.
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
