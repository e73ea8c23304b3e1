// Frame time of the phone browse screen while its list is flicked: the
// framed 250 × 500 screen (map, 24 rows, pinned search field and shrinking
// tab bar, the rows blurred under the glass every frame), flicked down and
// back up for a few seconds without vsync; prints the mean and worst frame.
// Run under Xvfb to measure llvmpipe: orvia_mobile_frames [seconds]
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QSGRendererInterface>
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
    QQmlComponent component(view.engine(), QUrl(QStringLiteral("qrc:/qt/qml/Orvia/mobile/BrowseScreenPreview.qml")));
    auto* root = qobject_cast<QQuickItem*>(component.create());
    if (!root) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return 1;
    }
    view.setContent(QUrl(), &component, root);
    view.resize(250, 500);
    view.show();
    auto* reader = root->findChild<QQuickItem*>(QStringLiteral("reader"));
    if (!reader) {
        std::fprintf(stderr, "no reader in the browse screen\n");
        return 1;
    }

    int frames = 0;
    qint64 worst = 0;
    qint64 last = 0;
    double direction = -2500;
    QElapsedTimer clock;
    QObject::connect(&view, &QQuickWindow::frameSwapped, &view, [&] {
        if (!clock.isValid()) {
            clock.start();
        } else {
            ++frames;
            worst = std::max(worst, clock.elapsed() - last);
        }
        last = clock.elapsed();
        // Flick again whenever the list comes to rest, alternating direction.
        if (!reader->property("flicking").toBool() && !reader->property("moving").toBool()) {
            QMetaObject::invokeMethod(reader, "flick", Q_ARG(qreal, 0), Q_ARG(qreal, direction));
            direction = -direction;
        }
        if (clock.elapsed() >= seconds * 1000) {
            std::printf("%s: %d frames in %.2f s, %.2f ms per frame, worst %lld ms\n",
                        qPrintable(view.rendererInterface()->graphicsApi() == QSGRendererInterface::OpenGL
                                       ? QStringLiteral("OpenGL") : QStringLiteral("other")),
                        frames, clock.elapsed() / 1000.0, clock.elapsed() / double(std::max(frames, 1)),
                        static_cast<long long>(worst));
            app.quit();
        }
        view.update();
    });
    return app.exec();
}
