#include "shell/application.h"

#include <QApplication>
#include <QQmlApplicationEngine>
#include <QUrl>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(OrviaPlugin)
Q_IMPORT_QML_PLUGIN(KelvaroPlugin)

namespace kelvaro::app {

bool loadMainWindow(QQmlApplicationEngine& engine) {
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

    QQmlApplicationEngine engine;
    if (!loadMainWindow(engine)) return 1;
    return QApplication::exec();
}

}  // namespace kelvaro::app
