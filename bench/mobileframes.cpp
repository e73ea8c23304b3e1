// Frame time of the phone browse screen while its list is flicked: the
// framed 250 × 500 screen (map, 24 rows, pinned search field and shrinking
// tab bar, the rows blurred under the glass every frame), flicked down and
// back up for a few seconds without vsync; prints the mean and worst frame.
// Run under Xvfb to measure llvmpipe: orvia_mobile_frames [seconds]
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
    QQmlComponent component(view.engine(), QUrl(QStringLiteral("qrc:/qt/qml/Orvia/mobile/BrowseScreenPreview.qml")));
    QQuickItem* root = bench::showRoot(view, component, QSize(250, 500));
    if (!root) return 1;
    auto* reader = root->findChild<QQuickItem*>(QStringLiteral("reader"));
    if (!reader) {
        std::fprintf(stderr, "no reader in the browse screen\n");
        return 1;
    }

    bench::FrameCount count;
    double direction = -2500;
    QObject::connect(&view, &QQuickWindow::frameSwapped, &view, [&] {
        count.swapped();
        // Flick again whenever the list comes to rest, alternating direction.
        if (!reader->property("flicking").toBool() && !reader->property("moving").toBool()) {
            QMetaObject::invokeMethod(reader, "flick", Q_ARG(qreal, 0), Q_ARG(qreal, direction));
            direction = -direction;
        }
        if (count.clock.elapsed() >= seconds * 1000) {
            std::printf("%s: %d frames in %.2f s, %.2f ms per frame, worst %lld ms\n", bench::graphicsApiName(view),
                        count.frames, count.seconds(), count.msPerFrame(), static_cast<long long>(count.worst));
            app.quit();
        }
        view.update();
    });
    return app.exec();
}
