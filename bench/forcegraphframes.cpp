// The force graph live in a window: a stress graph (default 2,000 nodes,
// 3,000 edges at 1200 × 800, one node focused) drawn as fast as the window
// goes (no vsync) for a few seconds; prints what ForceGraphStats measured:
// median fps, smoothed frame, step and build times.
// Run under Xvfb: orvia_forcegraph_frames [seconds] [nodes] [edges]
#include "forcegraphstats.h"

#include <QGuiApplication>
#include <QQmlEngine>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

#include "quickbench.h"

#include <cstdio>

Q_IMPORT_QML_PLUGIN(OrviaPlugin)

int main(int argc, char** argv) {
    bench::renderWithoutVsync();
    QGuiApplication app(argc, argv);
    const double seconds = argc > 1 ? QByteArray(argv[1]).toDouble() : 5.0;
    const int nodes = argc > 2 ? QByteArray(argv[2]).toInt() : 2000;
    const int edges = argc > 3 ? QByteArray(argv[3]).toInt() : 3000;

    QQuickView view;
    view.engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    QQmlComponent component(view.engine());
    component.setData(QStringLiteral(R"(
        import QtQuick
        import Orvia
        Rectangle {
            property alias stats: stats
            width: 1200; height: 800
            color: "#101014"
            Environment.colorScheme: "dark"
            ForceGraphStats { id: stats }
            ThemedForceGraph {
                anchors.fill: parent
                nodes: ForceGraphSamples.stressNodes(%1, %2, 6)
                edges: ForceGraphSamples.stressEdges(%1, %2, 6)
                stats: stats
            }
        })")
                          .arg(nodes)
                          .arg(edges)
                          .toUtf8(),
                      QUrl());
    QQuickItem* root = bench::showRoot(view, component, QSize(1200, 800));
    if (!root) return 1;

    QTimer::singleShot(int(seconds * 1000), &app, [&] {
        auto* stats = root->property("stats").value<orvia::ForceGraphStats*>();
        std::printf(
            "%s, %d nodes, %d edges: median %.1f fps (%.2f ms), smoothed frame %.2f ms, step %.2f ms, "
            "build %.2f ms, %d particles\n",
            bench::graphicsApiName(view), stats->nodes(), stats->edges(), stats->medianFps(), stats->medianFrameMs(),
            stats->frameMs(), stats->stepMs(), stats->drawMs(), stats->particles());
        app.quit();
    });
    return app.exec();
}
