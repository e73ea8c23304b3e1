// A main window's screens: the tabs' raw texts, the table the tab strip and
// the content view read, and the folder the disk-space screen hands to the
// duplicate screen, over fake screen models and a fresh settings file.
#include "apptab.h"
#include "fakeshellmodels.h"
#include "mainwindowmodel.h"
#include "screenlist.h"
#include "userdefaults.h"

#include <QAbstractItemModelTester>
#include <QSet>
#include <QTest>

using namespace kelvaro::app;
using namespace kelvaro::app::test;
using orvia::UserDefaults;

namespace {

struct Window {
    FakeCompareModel* compare = new FakeCompareModel;
    FakeDuplicatesModel* duplicates = new FakeDuplicatesModel;
    FakeDiskSpaceModel* disk = new FakeDiskSpaceModel;
    MainWindowModel model{
        ScreenModels{std::unique_ptr<ComparePort>(compare), std::unique_ptr<DuplicatesPort>(duplicates),
                     std::unique_ptr<DiskSpacePort>(disk)},
        nullptr};

    // The calls the duplicate screen's model took from the seed.
    QStringList starts() const { return duplicates->calls.filter(QStringLiteral("start ")); }
};

QStringList column(const ScreenList& list, ScreenList::Role role) {
    QStringList values;
    for (int row = 0; row < list.rowCount(); ++row) values << list.index(row).data(role).toString();
    return values;
}

}  // namespace

class ShellScreensTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        for (const QString& key : UserDefaults::standard().keys()) UserDefaults::standard().remove(key);
    }

    void tabRawTexts() {
        QVERIFY(!appTabFromRaw(QStringLiteral("Results")));
        QCOMPARE(*appTabFromRaw(QStringLiteral("diskSpace")), AppTab::diskSpace);
        QCOMPARE(appTabRaw(AppTab::results), QStringLiteral("results"));
        for (const ScreenSpec& screen : screenSpecs()) QCOMPARE(appTabFromRaw(appTabRaw(screen.key)), screen.key);
    }

    // The tab strip's order and texts, one view file for each screen, and
    // each row with this window's model of the screen: none for the fakes,
    // the window itself for Results.
    void tableOfAWindow() {
        Window w;
        ScreenList* list = w.model.screens();
        QAbstractItemModelTester tester(list, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(column(*list, ScreenList::KeyRole), (QStringList{"compare", "duplicates", "diskSpace", "results"}));
        QCOMPARE(column(*list, ScreenList::TitleRole), (QStringList{"Compare", "Duplicates", "Disk Space", "Results"}));
        QCOMPARE(column(*list, ScreenList::SymbolRole),
                 (QStringList{"arrow.left.arrow.right", "circle.circle", "chart.pie", "square.stack.3d.up"}));
        const QStringList views = column(*list, ScreenList::ViewRole);
        QCOMPARE(views.size(), 4);
        for (const QString& view : views)
            QVERIFY2(view.endsWith(QLatin1String(".qml")) && !view.contains(u':'), qPrintable(view));
        QCOMPARE(QSet<QString>(views.begin(), views.end()).size(), 4);
        const auto modelAt = [&](int row) {
            return list->index(row).data(ScreenList::ViewModelRole).value<QObject*>();
        };
        for (int row : {0, 1, 2}) QCOMPARE(modelAt(row), nullptr);
        QCOMPARE(modelAt(3), &w.model);
        const QHash<int, QByteArray> roles = list->roleNames();
        QCOMPARE(
            (QList<QByteArray>{roles[ScreenList::KeyRole], roles[ScreenList::TitleRole], roles[ScreenList::SymbolRole],
                               roles[ScreenList::ViewModelRole], roles[ScreenList::ViewRole]}),
            (QList<QByteArray>{"key", "title", "symbol", "viewModel", "view"}));
    }

    void tableOfTheProgramsWindow() {
        MainWindowModel w;
        ScreenList* list = w.screens();
        QAbstractItemModelTester tester(list, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QList<QObject*> models;
        for (int row = 0; row < list->rowCount(); ++row)
            models << list->index(row).data(ScreenList::ViewModelRole).value<QObject*>();
        QCOMPARE(models, (QList<QObject*>{w.compareViewModel(), w.duplicatesViewModel(), w.diskSpaceViewModel(), &w}));
        QVERIFY(!models.contains(nullptr));
    }

    // A folder from the disk-space screen shows the duplicate screen, which
    // takes it once the restore of that showing has ended, or at once when
    // it has already.
    void seedWaitsForTheRestore_data() {
        QTest::addColumn<QString>("tab");
        QTest::addColumn<bool>("restored");
        QTest::addColumn<bool>("atOnce");
        QTest::newRow("from disk space") << "diskSpace" << false << false;
        QTest::newRow("duplicates shown, restore running") << "duplicates" << false << false;
        QTest::newRow("duplicates shown and restored") << "duplicates" << true << true;
    }
    void seedWaitsForTheRestore() {
        QFETCH(QString, tab);
        QFETCH(bool, restored);
        QFETCH(bool, atOnce);
        Window w;
        w.model.setSelectedTab(tab);
        if (restored) emit w.duplicates->restoreEnded();
        QVERIFY(w.disk->onFindDuplicates);
        w.disk->onFindDuplicates(QStringLiteral("/data/photos"));
        QCOMPARE(w.model.selectedTab(), QStringLiteral("duplicates"));
        if (!atOnce) {
            QVERIFY(w.starts().isEmpty());
            QCOMPARE(w.model.duplicatesSeed(), QStringLiteral("/data/photos"));
            emit w.duplicates->restoreEnded();
        }
        QCOMPARE(w.starts(), QStringList{"start /data/photos"});
        QCOMPARE(w.model.duplicatesSeed(), QString());
        // Taken once; the next folder, with the screen shown and restored,
        // at once.
        emit w.duplicates->restoreEnded();
        w.disk->onFindDuplicates(QStringLiteral("/data/music"));
        QCOMPARE(w.starts(), (QStringList{"start /data/photos", "start /data/music"}));
    }

    // The tab is left before the restore ended: that restore hands nothing,
    // the folder waits for the next showing's.
    void seedWaitsForTheNextShowing() {
        Window w;
        w.model.setSelectedTab(QStringLiteral("diskSpace"));
        w.disk->onFindDuplicates(QStringLiteral("/data/photos"));
        w.model.setSelectedTab(QStringLiteral("compare"));
        emit w.duplicates->restoreEnded();
        QVERIFY(w.starts().isEmpty());
        QCOMPARE(w.model.duplicatesSeed(), QStringLiteral("/data/photos"));
        w.model.setSelectedTab(QStringLiteral("duplicates"));
        QVERIFY(w.starts().isEmpty());
        emit w.duplicates->restoreEnded();
        QCOMPARE(w.starts(), QStringList{"start /data/photos"});
    }

    // Each window hands its own folder to its own duplicate screen, though
    // the tab is shared.
    void seedStaysInItsWindow() {
        Window a;
        Window b;
        a.model.setSelectedTab(QStringLiteral("diskSpace"));
        a.disk->onFindDuplicates(QStringLiteral("/data/photos"));
        QCOMPARE(b.model.selectedTab(), QStringLiteral("duplicates"));
        emit b.duplicates->restoreEnded();
        QVERIFY(b.starts().isEmpty());
        QCOMPARE(b.model.duplicatesSeed(), QString());
        emit a.duplicates->restoreEnded();
        QCOMPARE(a.starts(), QStringList{"start /data/photos"});
    }
};

QTEST_GUILESS_MAIN(ShellScreensTest)
#include "tst_shell_screens.moc"
