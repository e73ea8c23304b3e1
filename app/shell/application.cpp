#include "shell/application.h"

#include "appearance.h"

#include <QApplication>
#include <QQmlApplicationEngine>
#include <QUrl>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(OrviaPlugin)
Q_IMPORT_QML_PLUGIN(KelvaroPlugin)

namespace kelvaro::app {

bool loadMainWindow(QQmlApplicationEngine& engine) {
    // The kit's QML files live under qrc:/qt/qml, which Qt 6.4 does not search
    // by default.
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    engine.load(QUrl(QString::fromLatin1(kMainWindowUrl)));
    return !engine.rootObjects().isEmpty();
}

int runApplication(int argc, char* argv[]) {
    // QApplication, not QGuiApplication: the file dialogs need widgets to
    // offer several folders at once.
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kelvaro"));
    QApplication::setOrganizationName(QStringLiteral("kelvaro"));
    QApplication::setApplicationVersion(QStringLiteral("0.1.0"));

    // Follow the desktop's light or dark setting while the app runs.
    orvia::Appearance::instance().watchPortal();

    QQmlApplicationEngine engine;
    if (!loadMainWindow(engine)) return 1;
    return QApplication::exec();
}

}  // namespace kelvaro::app
