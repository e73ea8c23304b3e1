// The application starts without a display, opens its main window at the
// right size with its menus and shortcuts, and shuts down cleanly.
#include "application.h"
#include "testhome.h"
#include "userdefaults.h"

#include <QApplication>
#include <QQmlApplicationEngine>
#include <QQmlListReference>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

namespace {

// The menus of a window's menu bar: each title, then its items' texts
// ("-" for a separator), with a "(off)" after a disabled item.
QStringList menuTexts(QQuickWindow* window) {
    QStringList out;
    auto* bar = qvariant_cast<QObject*>(window->property("menuBar"));
    if (!bar) return out;
    QQmlListReference menus(bar, "menus");
    for (qsizetype m = 0; m < menus.count(); ++m) {
        QObject* menu = menus.at(m);
        out << menu->property("title").toString() + QLatin1Char(':');
        const int count = menu->property("count").toInt();
        for (int i = 0; i < count; ++i) {
            QQuickItem* item = nullptr;
            QMetaObject::invokeMethod(menu, "itemAt", Q_RETURN_ARG(QQuickItem*, item), Q_ARG(int, i));
            if (!item) continue;
            if (!item->inherits("QQuickMenuItem")) {
                out << QStringLiteral("-");
                continue;
            }
            out << item->property("text").toString() + (item->isEnabled() ? QString() : QStringLiteral(" (off)"));
        }
    }
    return out;
}

}  // namespace

class StartupTest : public QObject {
    Q_OBJECT

private slots:
    void init() { orvia::test::failOnQmlWarnings(); }

    void mainWindowOpensAndCloses() {
        QQmlApplicationEngine engine;
        QVERIFY(kelvaro::app::loadMainWindow(engine));
        auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().constFirst());
        QVERIFY(window != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QCOMPARE(window->width(), 1100);
        QCOMPARE(window->height(), 750);
        QCOMPARE(window->minimumWidth(), 900);
        QCOMPARE(window->minimumHeight(), 650);
        window->close();
        QTRY_VERIFY(!window->isVisible());
    }

    void menusAndShortcuts() {
        using kelvaro::app::Shell;
        for (const QString& key : orvia::UserDefaults::standard().keys()) orvia::UserDefaults::standard().remove(key);
        QQmlApplicationEngine engine;
        QVERIFY(kelvaro::app::loadMainWindow(engine));
        auto* first = qobject_cast<QQuickWindow*>(engine.rootObjects().constFirst());
        QVERIFY(QTest::qWaitForWindowExposed(first));
        Shell& shell = Shell::instance();
        QCOMPARE(shell.mainWindowCount(), 1);

        // No update feed is configured in tests: the check stays off.
        QCOMPARE(menuTexts(first),
                 (QStringList{"kelvaro:", "About kelvaro", "Check for Updates… (off)", "-", "Settings…", "-", "Quit",
                              "Window:", "New Window", "Close Window", "Help:", "kelvaro Support", "Privacy Policy"}));

        // Ctrl+, has one owner in the window, so it fires; a second press
        // raises the same Settings window.
        QVERIFY(!shell.settingsWindow());
        first->requestActivate();
        QTest::keySequence(first, QKeySequence(QStringLiteral("Ctrl+,")));
        QTRY_VERIFY(shell.settingsWindow() && shell.settingsWindow()->isVisible());
        QQuickWindow* settings = shell.settingsWindow();
        QCOMPARE(settings->size(), QSize(480, 720));
        QTest::keySequence(first, QKeySequence(QStringLiteral("Ctrl+,")));
        QCOMPARE(shell.settingsWindow(), settings);

        // Ctrl+N opens a second main window. (Settings took the focus; a
        // window's shortcuts answer while it is the active one.)
        first->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(first));
        QTest::keySequence(first, QKeySequence(QStringLiteral("Ctrl+N")));
        QTRY_COMPARE(shell.mainWindowCount(), 2);

        // Closing main windows: the program ends with the last one, whatever
        // else is open.
        QSignalSpy count(&shell, &Shell::mainWindowCountChanged);
        QList<QQuickWindow*> mains;
        for (QWindow* w : QGuiApplication::topLevelWindows())
            if (w->isVisible() && w != settings && w->inherits("QQuickApplicationWindow") &&
                w->property("minimumWidth").toInt() == 900)
                mains << static_cast<QQuickWindow*>(w);
        QCOMPARE(mains.size(), 2);
        mains[1]->close();
        QTRY_COMPARE(shell.mainWindowCount(), 1);
        QVERIFY(settings->isVisible());
        mains[0]->close();
        QTRY_COMPARE(shell.mainWindowCount(), 0);
        settings->close();
    }
};

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    StartupTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_startup.moc"
