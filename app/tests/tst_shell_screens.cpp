// A main window's screens: the tabs' raw texts.
#include "apptab.h"

#include <QTest>

using namespace kelvaro::app;

class ShellScreensTest : public QObject {
    Q_OBJECT

private slots:
    void tabRawTexts() {
        QVERIFY(!appTabFromRaw(QStringLiteral("Results")));
        QCOMPARE(*appTabFromRaw(QStringLiteral("diskSpace")), AppTab::diskSpace);
        QCOMPARE(appTabRaw(AppTab::results), QStringLiteral("results"));
    }
};

QTEST_GUILESS_MAIN(ShellScreensTest)
#include "tst_shell_screens.moc"
