// Dragging a studio slider: every step writes the panel's whole style to the
// shared theme, which stores it in the settings file (a temporary one here;
// the store saves a burst of writes together). The
// studio is shown with every feature, the sidebar's editor open, and one
// step is taken per frame, as a pointer drag would; prints the time of the
// write itself, the frame time with and without the steps, the time of
// storing a setting alone, and of saving the file.
// Run under Xvfb to measure llvmpipe: orvia_theme_drag [seconds]
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "quickbench.h"
#include "themestudiomodel.h"
#include "userdefaults.h"

Q_IMPORT_QML_PLUGIN(OrviaPlugin)

namespace {

struct Figures {
    bench::FrameCount count;
    double writeTotal = 0;  // milliseconds
    double writeWorst = 0;
    int writes = 0;
};

// Renders for `seconds`; with `drag`, each frame first takes one slider step.
Figures run(QQuickView& view, double seconds, bool drag) {
    Figures f;
    int step = 0;
    QEventLoop loop;
    const auto connection = QObject::connect(&view, &QQuickWindow::frameSwapped, &view, [&] {
        f.count.swapped();
        if (drag) {
            // Back and forth over the slider, one step per frame.
            const double opacity = 0.5 + 0.45 * std::sin(++step * 0.05);
            QElapsedTimer write;
            write.start();
            orvia::StudioValues::writePanelStyle(orvia::Panel::Sidebar, QVariant(), opacity);
            const double ms = write.nsecsElapsed() / 1e6;
            f.writeTotal += ms;
            f.writeWorst = std::max(f.writeWorst, ms);
            ++f.writes;
        }
        if (f.count.clock.elapsed() >= seconds * 1000) {
            loop.quit();
        }
        view.update();
    });
    view.update();
    loop.exec();
    QObject::disconnect(connection);
    return f;
}

}  // namespace

int main(int argc, char** argv) {
    bench::renderWithoutVsync();
    QGuiApplication app(argc, argv);
    const double seconds = argc > 1 ? QByteArray(argv[1]).toDouble() : 5.0;

    QTemporaryDir dir;
    orvia::UserDefaults::standard().setStorageFile(dir.filePath(QStringLiteral("settings.json")));

    QQuickView view;
    view.engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent component(view.engine());
    component.setData(R"(
        import QtQuick
        import Orvia
        ThemeStudio {
            width: 1100; height: 760
            Component.onCompleted: model.selected = StudioTarget.Sidebar
        }
    )",
                      QUrl());
    QQuickItem* root = bench::showRoot(view, component, QSize(1100, 760));
    if (!root) return 1;

    const Figures still = run(view, seconds, false);
    const Figures dragged = run(view, seconds, true);
    for (const auto& [name, figures] : {std::pair{"still", &still}, std::pair{"dragged", &dragged}}) {
        const bench::FrameCount& c = figures->count;
        std::printf("%s: %d frames in %.2f s, %.2f ms per frame, worst %lld ms\n", name, c.frames, c.seconds(),
                    c.msPerFrame(), static_cast<long long>(c.worst));
    }
    std::printf("write and save per step: %.3f ms mean, %.3f ms worst over %d steps\n",
                dragged.writeTotal / std::max(dragged.writes, 1), dragged.writeWorst, dragged.writes);
    // The save alone: one number stored (and the file written) per call.
    orvia::UserDefaults& defaults = orvia::UserDefaults::standard();
    double saveTotal = 0;
    double saveWorst = 0;
    const int saves = 200;
    for (int i = 0; i < saves; ++i) {
        QElapsedTimer save;
        save.start();
        defaults.setValue(QStringLiteral("bench.drag"), i);
        const double ms = save.nsecsElapsed() / 1e6;
        saveTotal += ms;
        saveWorst = std::max(saveWorst, ms);
    }
    std::printf("setting stored alone: %.3f ms mean, %.3f ms worst over %d writes\n", saveTotal / saves, saveWorst,
                saves);
    QElapsedTimer flush;
    flush.start();
    defaults.flush();
    std::printf("the file saved once afterwards: %.3f ms\n", flush.nsecsElapsed() / 1e6);
    return 0;
}
