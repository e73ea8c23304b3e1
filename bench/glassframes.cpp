// Frame time of glass over an animated backdrop: a 1100 × 750 window, the
// hue-drifting aurora blurred once per frame, thirty glass slabs sampling it.
// Renders as fast as it can (no vsync) for a few seconds and prints the mean
// frame time. Run under Xvfb to measure llvmpipe: orvia_glass_frames [seconds]
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSGRendererInterface>
#include <QQuickItem>
#include <QQuickView>
#include <QSurfaceFormat>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#include <cstdio>

Q_IMPORT_QML_PLUGIN(OrviaPlugin)

int main(int argc, char** argv)
{
    QSurfaceFormat format = QSurfaceFormat::defaultFormat();
    format.setSwapInterval(0);
    QSurfaceFormat::setDefaultFormat(format);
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
        })", QUrl());
    auto* root = qobject_cast<QQuickItem*>(component.create());
    if (!root) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return 1;
    }
    view.setContent(QUrl(), &component, root);
    view.resize(1100, 750);
    view.show();

    int frames = 0;
    QElapsedTimer clock;
    QObject::connect(&view, &QQuickWindow::frameSwapped, &view, [&] {
        if (!clock.isValid()) clock.start();
        else ++frames;
        if (clock.elapsed() >= seconds * 1000) {
            std::printf("%s: %d frames in %.2f s, %.2f ms per frame\n",
                        qPrintable(view.rendererInterface()->graphicsApi() == QSGRendererInterface::OpenGL
                                       ? QStringLiteral("OpenGL") : QStringLiteral("other")),
                        frames, clock.elapsed() / 1000.0, clock.elapsed() / double(std::max(frames, 1)));
            app.quit();
        }
        view.update();
    });
    return app.exec();
}
