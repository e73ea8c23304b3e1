// The application starts without a display, opens its main window at the
// right size, and shuts down cleanly.
#include "shell/application.h"
#include "testhome.h"

#include <QApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTest>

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
};

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    StartupTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_startup.moc"
