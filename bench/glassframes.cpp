// Frame time of glass over an animated backdrop: a 1100 × 750 window, the
// hue-drifting aurora blurred once per frame, thirty glass slabs sampling it.
// Renders as fast as it can (no vsync) for a few seconds and prints the mean
// frame time. Run under Xvfb to measure llvmpipe: orvia_glass_frames [seconds]
#include <QGuiApplication>
#include <QQmlEngine>
#include <QtQml/qqmlextensionplugin.h>

#include "quickbench.h"

#include <algorithm>
#include <cstdio>

Q_IMPORT_QML_PLUGIN(OrviaPlugin)

int main(int argc, char** argv) {
    bench::renderWithoutVsync();
    QGuiApplication app(argc, argv);
    const double seconds = argc > 1 ? QByteArray(argv[1]).toDouble() : 5.0;

    QQuickView view;
    view.engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    QQmlComponent component(view.engine());
    component.setData(R"(
        import QtQuick
        import Orvia
        Item {
            width: 1100; height: 750
            Environment.overrides: ({ materialBackdrop: backdrop })
            AnimatedGradient { id: ground; anchors.fill: parent; kind: OrviaBackdrop.Aurora }
            MaterialBackdrop { id: backdrop; anchors.fill: parent; source: ground }
            Repeater {
                model: 30
                GlassSlab {
                    required property int index
                    x: 20 + (index % 6) * 178; y: 20 + Math.floor(index / 6) * 145
                    width: 160; height: 125; cornerRadius: 22
                }
            }
        })",
                      QUrl());
    QQuickItem* root = bench::showRoot(view, component, QSize(1100, 750));
    if (!root) return 1;

    bench::FrameCount count;
    QObject::connect(&view, &QQuickWindow::frameSwapped, &view, [&] {
        count.swapped();
        if (count.clock.elapsed() >= seconds * 1000) {
            std::printf("%s: %d frames in %.2f s, %.2f ms per frame\n", bench::graphicsApiName(view), count.frames,
                        count.seconds(), count.msPerFrame());
            app.quit();
        }
        view.update();
    });
    return app.exec();
}
