// The Qt Quick Test runner: `--area <folder>` runs every tst_*.qml in that
// folder of QUICK_TEST_ROOT, with the kit (or, for screen tests, the
// application's module and the kit areas it uses) linked in, on temporary user folders. Any QML warning (binding error,
// unknown property, failed load, a component that cannot be made, console.warn) fails the run.
#include "testhome.h"

#include <QQmlEngine>
#include <QtGlobal>
#include <QQmlError>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

// The application's screen tests link the kit areas the application links
// (their plugins import themselves); the kit's tests link the whole kit.
#ifdef QUICK_TEST_WITH_APP
Q_IMPORT_QML_PLUGIN(Kelvaro_ShellPlugin)
#else
Q_IMPORT_QML_PLUGIN(OrviaPlugin)
#endif

namespace {

std::atomic<int> qmlWarnings{0};
QtMessageHandler previousHandler = nullptr;

// Warnings the engine prints without reporting them as QML errors: a
// component that cannot be made (a list view's bound header, say) and the
// scripts' own warnings.
void countQmlMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtWarningMsg || type == QtCriticalMsg) {
        const QLatin1String category(context.category ? context.category : "");
        if (message.startsWith(QLatin1String("QQmlComponent:")) || category == QLatin1String("qml") ||
            category == QLatin1String("js")) {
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
        // Qt Test puts its own message handler in place once logging starts
        // and passes nothing on: go in front of it again.
        const QtMessageHandler current = qInstallMessageHandler(countQmlMessages);
        if (current != countQmlMessages) previousHandler = current;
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
    // `--area <folder>` picks the tests; every other argument is Qt Test's.
    std::string area;
    std::vector<char*> args;
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], "--area") == 0 && i + 1 < argc) {
            area = argv[++i];
            continue;
        }
        args.push_back(argv[i]);
    }
    if (area.empty() || area.find('/') != std::string::npos) {
        std::fprintf(stderr, "usage: %s --area <folder of tst_*.qml> [Qt Test options]\n", argv[0]);
        return 2;
    }
    const std::string name = std::string(QUICK_TEST_PREFIX) + '_' + area;
    const std::string sourceDir = std::string(QUICK_TEST_ROOT) + '/' + area;
    int count = int(args.size());
    args.push_back(nullptr);

    // `waitForRendering` counts frames with a signal spy that the threaded
    // render loop appends to from its own thread, racing the spy's end on
    // this one: under load a run crashed in the spy. The basic loop renders
    // and signals on this thread. A run that names its own loop keeps it.
    if (!qEnvironmentVariableIsSet("QSG_RENDER_LOOP")) qputenv("QSG_RENDER_LOOP", "basic");

    previousHandler = qInstallMessageHandler(countQmlMessages);
    QuickSetup setup;
    const int status = quick_test_main_with_setup(count, args.data(), name.c_str(), sourceDir.c_str(), &setup);
    if (status != 0) return status;
    return qmlWarnings.load() == 0 ? 0 : 1;
}

#include "quick_runner.moc"
