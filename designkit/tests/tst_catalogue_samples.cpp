// Every catalogue entry's sample code loads as written: it is put in an item
// of a file that imports the kit and Qt Quick, compiled and made. Any error
// of the component (an unknown type or property, a value of the wrong type)
// fails the entry's row, and so does a value the kit refuses while the
// sample is made ("Unable to assign ..."). A sample stands in a host's page,
// so the names of that host (`page`, `draft`, ...) are not there: warnings
// about them are not the sample's fault and are let through.
#include "componentcatalog.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

#include <memory>

Q_IMPORT_QML_PLUGIN(OrviaPlugin)

using namespace orvia;

namespace {

// A warning that the kit refused a value of the sample.
bool isRefusedValue(const QString& message) {
    static const QRegularExpression refused(
        QStringLiteral(R"(Unable to assign|Cannot assign|Invalid property|is not a type|non-existent)"));
    return refused.match(message).hasMatch();
}

}  // namespace

class CatalogueSamplesTest : public QObject {
    Q_OBJECT

private slots:
    void sampleLoads_data() {
        QTest::addColumn<QString>("code");
        for (const ComponentSpec& spec : ComponentCatalog::all()) QTest::newRow(qPrintable(spec.name)) << spec.code;
    }

    void sampleLoads() {
        QFETCH(QString, code);
        QVERIFY(!code.trimmed().isEmpty());
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        QStringList warnings;
        engine.setOutputWarningsToStandardError(false);
        connect(&engine, &QQmlEngine::warnings, this, [&](const QList<QQmlError>& list) {
            for (const QQmlError& e : list)
                if (isRefusedValue(e.description())) warnings << e.toString();
        });
        const QString file = QStringLiteral(
                                 "import QtQuick\nimport QtQuick.Controls\nimport QtQuick.Layouts\n"
                                 "import Orvia\n\nItem {\nwidth: 480\nheight: 320\n%1\n}\n")
                                 .arg(code);
        QQmlComponent component(&engine);
        component.setData(file.toUtf8(), QUrl(QStringLiteral("qrc:/sample/Sample.qml")));
        QVERIFY2(component.isReady(), qPrintable(component.errorString() + QStringLiteral("\n") + file));
        std::unique_ptr<QObject> made(component.create());
        QVERIFY2(made, qPrintable(component.errorString() + QStringLiteral("\n") + file));
        QCoreApplication::processEvents();
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(u'\n') + QStringLiteral("\n") + file));
    }
};

QTEST_MAIN(CatalogueSamplesTest)
#include "tst_catalogue_samples.moc"
