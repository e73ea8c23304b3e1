// One Qt Quick Test runner: every tst_*.qml in QUICK_TEST_SOURCE_DIR, with the
// kit's (and, for screen tests, the application's) module linked in, on
// temporary user folders. Any QML warning (binding error, unknown property,
// failed load, a component that cannot be made, console.warn) fails the run.
#include "testhome.h"

#include <QQmlEngine>
#include <QQmlError>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>

#include <atomic>
#include <cstdio>

Q_IMPORT_QML_PLUGIN(OrviaPlugin)
#ifdef QUICK_TEST_WITH_APP
Q_IMPORT_QML_PLUGIN(KelvaroPlugin)
#endif

namespace {

std::atomic<int> qmlWarnings{0};
QtMessageHandler previousHandler = nullptr;

// Warnings the engine prints without reporting them as QML errors: a
// component that cannot be made (a list view's bound header, say) and the
// scripts' own warnings.
void countQmlMessages(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg || type == QtCriticalMsg) {
        const QLatin1String category(context.category ? context.category : "");
        if (message.startsWith(QLatin1String("QQmlComponent:")) || category == QLatin1String("qml")
            || category == QLatin1String("js")) {
            std::fprintf(stderr, "QML warning fails the run: %s\n", qPrintable(message));
            ++qmlWarnings;
        }
    }
    if (previousHandler) previousHandler(type, context, message);
}

class QuickSetup : public QObject {
    Q_OBJECT

public slots:
    void qmlEngineAvailable(QQmlEngine* engine) {
        // The modules' QML files live under qrc:/qt/qml, which Qt 6.4 does
        // not search by default.
        engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
        QObject::connect(engine, &QQmlEngine::warnings, engine, [](const QList<QQmlError>& list) {
            for (const QQmlError& e : list) {
                std::fprintf(stderr, "QML warning fails the run: %s\n", qPrintable(e.toString()));
                ++qmlWarnings;
            }
        });
    }
};

}  // namespace

int main(int argc, char** argv) {
    previousHandler = qInstallMessageHandler(countQmlMessages);
    QuickSetup setup;
    const int status = quick_test_main_with_setup(argc, argv, QUICK_TEST_NAME, QUICK_TEST_SOURCE_DIR, &setup);
    if (status != 0) return status;
    return qmlWarnings.load() == 0 ? 0 : 1;
}

#include "quick_runner.moc"
