// Renders one QML component or screen at a given size and colour scheme
// into a PNG: kelvaro_shots <qml file or URL> <width>x<height> <light|dark> <out.png>
// With `--live` in place of the PNG the window stays open, to try a screen
// by hand (the phone screens' gestures, say).
#include "appearance.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlError>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <QUrl>
#include <QtQml/qqmlextensionplugin.h>

#include <cstdio>
#include <memory>

Q_IMPORT_QML_PLUGIN(OrviaPlugin)
Q_IMPORT_QML_PLUGIN(Kelvaro_ShellPlugin)

namespace {

int fail(const QString& message) {
    std::fprintf(stderr, "kelvaro_shots: %s\n", qPrintable(message));
    return 1;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // The About panel and the status line show the program's version.
    QApplication::setApplicationVersion(QStringLiteral(KELVARO_VERSION));
    const QStringList args = app.arguments();
    if (args.size() != 5)
        return fail(QStringLiteral("usage: kelvaro_shots <qml> <width>x<height> <light|dark> <out.png|--live>"));
    const QString source = args[1];
    const QStringList size = args[2].split(u'x');
    const QString scheme = args[3];
    const QString out = args[4];
    const bool live = out == QLatin1String("--live");
    bool okW = false;
    bool okH = false;
    const int width = size.value(0).toInt(&okW);
    const int height = size.value(1).toInt(&okH);
    if (!okW || !okH || width <= 0 || height <= 0) return fail(QStringLiteral("bad size ") + args[2]);
    if (scheme != QLatin1String("light") && scheme != QLatin1String("dark"))
        return fail(QStringLiteral("scheme must be light or dark"));

    orvia::Appearance::instance().setPreferredScheme(scheme);

    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    // A shot with a QML warning is a broken screen: fail it.
    int warnings = 0;
    QObject::connect(&engine, &QQmlEngine::warnings, &app, [&](const QList<QQmlError>& list) {
        for (const QQmlError& e : list) fail(QStringLiteral("QML warning: ") + e.toString());
        warnings += int(list.size());
    });
    const QUrl url = source.contains(QStringLiteral(":/")) ? QUrl(source)
                                                           : QUrl::fromLocalFile(QFileInfo(source).absoluteFilePath());
    QQmlComponent component(&engine, url);
    std::unique_ptr<QObject> root(component.create());
    if (!root) return fail(component.errorString());

    // A screen may be a window of its own or an item to put into one: the
    // program's window of the scheme, whose Controls palette the standard
    // controls (menus, pickers, check boxes) draw with, as in the program.
    std::unique_ptr<QQuickWindow> ownWindow;
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    if (!window) {
        auto* item = qobject_cast<QQuickItem*>(root.get());
        if (!item) return fail(QStringLiteral("the root is neither an item nor a window"));
        QQmlComponent frame(&engine);
        frame.setData("import Kelvaro.Shell\nSchemeWindow {}", QUrl());
        ownWindow.reset(
            qobject_cast<QQuickWindow*>(frame.createWithInitialProperties({{QStringLiteral("scheme"), scheme}})));
        if (!ownWindow) return fail(frame.errorString());
        window = ownWindow.get();
        item->setParentItem(window->contentItem());
        item->setSize(QSizeF(width, height));
    }
    window->setColor(scheme == QLatin1String("dark") ? QColor(0x1e, 0x1e, 0x1e) : QColor(0xec, 0xec, 0xec));
    window->resize(width, height);
    window->show();
    if (live) {
        app.exec();
        return warnings == 0 ? 0 : 1;
    }

    // Let a few frames pass so layers, effects and text settle. A root that
    // declares `shotReady` (answers that arrive later) is grabbed only once
    // it is true, and a few frames after that.
    int frames = 0;
    int status = 1;
    QObject::connect(window, &QQuickWindow::frameSwapped, &app, [&] { ++frames; });
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &app, [&] {
        const QVariant ready = root->property("shotReady");
        if (ready.isValid() && !ready.toBool()) {
            frames = 0;
            window->update();
            return;
        }
        if (frames < 4) {
            window->update();
            return;
        }
        poll.stop();
        QDir().mkpath(QFileInfo(out).absolutePath());
        const QImage image = window->grabWindow();
        if (image.isNull() || !image.save(out)) {
            fail(QStringLiteral("could not write ") + out);
        } else {
            std::printf("%s\n", qPrintable(out));
            status = 0;
        }
        app.quit();
    });
    poll.start(100);
    QTimer::singleShot(30000, &app, [&] {
        fail(QStringLiteral("no frame was drawn"));
        app.quit();
    });
    app.exec();
    return warnings == 0 ? status : 1;
}
