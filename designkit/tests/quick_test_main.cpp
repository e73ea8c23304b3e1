// Runs every tst_*.qml in tests/qml with the kit's module linked in.
#include <QQmlEngine>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>

Q_IMPORT_QML_PLUGIN(OrviaPlugin)

class Setup : public QObject {
    Q_OBJECT

public slots:
    // The kit's QML files live under qrc:/qt/qml, which Qt 6.4 does not
    // search by default.
    void qmlEngineAvailable(QQmlEngine* engine) { engine->addImportPath(QStringLiteral("qrc:/qt/qml")); }
};

QUICK_TEST_MAIN_WITH_SETUP(orvia, Setup)

#include "quick_test_main.moc"
