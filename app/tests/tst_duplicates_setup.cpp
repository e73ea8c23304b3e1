// The duplicate scan's setup: its options as stored, the setters that need
// no results, and the folders a scan refuses to start with.
#include "duplicatescanfixture.h"

class DuplicatesSetupTest : public QObject {
    Q_OBJECT

    ScanStores m_stores;

private slots:
    void initTestCase() { m_stores.open(); }
    void init() { m_stores.clear(); }

    // Settings ------------------------------------------------------------

    void settingsFromDefaults_data() {
        QTest::addColumn<QVariantMap>("stored");
        QTest::addColumn<QVariantList>("expected");  // minSize, hidden, links, threads, sha, build, creds, dirs
        QTest::newRow("nothing stored") << QVariantMap() << QVariantList{0, true, false, 0, false, true, true, false};
        QTest::newRow("negatives") << QVariantMap{{"defaultMinSize", -4}, {"threadCount", -2}}
                                   << QVariantList{0, true, false, 0, false, true, true, false};
        QTest::newRow("texts for flags") << QVariantMap{{"defaultIncludeHidden", "no"},
                                                        {"ignoreBuildOutput", "no"},
                                                        {"skipCredentials", "no"}}
                                         << QVariantList{0, true, false, 0, false, true, true, false};
        QTest::newRow("stored values") << QVariantMap{{"defaultMinSize", 4096},
                                                      {"defaultIncludeHidden", false},
                                                      {"defaultFollowSymlinks", true},
                                                      {"threadCount", 3},
                                                      {"useSHA256", true},
                                                      {"ignoreBuildOutput", false},
                                                      {"skipCredentials", false},
                                                      {"analyzeDirs", true}}
                                       << QVariantList{4096, false, true, 3, true, false, false, true};
    }
    void settingsFromDefaults() {
        QFETCH(QVariantMap, stored);
        QFETCH(QVariantList, expected);
        for (auto it = stored.cbegin(); it != stored.cend(); ++it)
            orvia::UserDefaults::standard().setValue(it.key(), *it);
        Fixture f;
        const DuplicateScanViewModel& m = *f.model;
        const QVariantList actual{qint64(m.setup()->minSize()), m.setup()->includeHidden(),
                                  m.setup()->followSymlinks(),  qint64(m.setup()->threads()),
                                  m.setup()->useSHA256(),       m.setup()->ignoreBuildOutput(),
                                  m.setup()->skipCredentials(), m.setup()->analyzeDirs()};
        for (int i = 0; i < expected.size(); ++i) QCOMPARE(actual[i].toLongLong(), expected[i].toLongLong());
        QCOMPARE(m.setup()->maxSize(), std::uint64_t(0));
        QCOMPARE(m.findings(), DuplicateScanViewModel::Findings::files);
        QCOMPARE(m.pages()->filters()->sort(), GroupSort::savings);
        QCOMPARE(m.browser()->facetBy(), FacetBy::location);
        QCOMPARE(m.status(), ScanStatus::idle);
    }

    void settersStoreWithoutResults() {
        Fixture f;
        QSignalSpy sorts(f.model->pages()->filters(), &FileFilters::sortChanged);
        f.model->pages()->filters()->setSort(GroupSort::savings);
        f.model->pages()->filters()->setFilterText(QString());
        f.model->browser()->setFacetBy(FacetBy::location);
        QCOMPARE(sorts.size(), 0);
        f.model->pages()->filters()->setSort(GroupSort::count);
        QCOMPARE(sorts.size(), 1);
        QCOMPARE(f.model->pages()->pageGeneration(), 0);
        f.model->setup()->removeFolder(0);
        QVERIFY(f.model->setup()->folders().isEmpty());
        QVERIFY(f.fake.calls().isEmpty());
    }

    // Refusals ------------------------------------------------------------

    // A scan of no folder, or of a folder that is not there to scan, does
    // not start: the open results stay, the engine is not asked, and the
    // message names the folder.
    void scanOfNothingIsRefused_data() {
        QTest::addColumn<QStringList>("folders");
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("message");
        QTest::newRow("no folder") << QStringList() << 0 << QStringLiteral("Add at least one folder to scan.");
        QTest::newRow("missing") << QStringList{"/data", "/gone"} << ENOENT
                                 << QStringLiteral("The folder “/gone” does not exist.");
        QTest::newRow("a file") << QStringList{"/gone"} << ENOTDIR << QStringLiteral("“/gone” is not a folder.");
        QTest::newRow("unreadable") << QStringList{"/gone"} << EACCES
                                    << QStringLiteral("The folder “/gone” cannot be read: permission denied.");
        QTest::newRow("other") << QStringList{"/gone"} << EIO
                               << QStringLiteral("The folder “/gone” cannot be read: ") +
                                      QString::fromLocal8Bit(std::strerror(EIO)) + u'.';
    }
    void scanOfNothingIsRefused() {
        QFETCH(QStringList, folders);
        QFETCH(int, state);
        QFETCH(QString, message);
        Fixture f(true, 2);
        KV_SCANNED(f);
        QVERIFY(f.model->showsFolders());
        const int runs = int(f.engine.calls.count(QStringLiteral("run ") + resultsStorePath()));
        QCOMPARE(runs, 1);
        f.engine.rootStates.insert(QStringLiteral("/gone"), state);
        f.model->setup()->setFolders(folders);
        KV_AWAIT(f.model->startScan());
        QCOMPARE(f.model->status(), ScanStatus::complete);
        QCOMPARE(f.model->errorMessage(), message);
        QCOMPARE(f.model->folderFindings()->notice(), message);
        QVERIFY(f.model->overview());
        QCOMPARE(int(f.model->pages()->rows().size()), 3);
        QCOMPARE(int(f.engine.calls.count(QStringLiteral("run ") + resultsStorePath())), runs);

        // On the start form the message goes with the next change of the list.
        f.model->newScan();
        KV_AWAIT(f.model->startScan());
        QCOMPARE(f.model->status(), ScanStatus::idle);
        QCOMPARE(f.model->errorMessage(), message);
        f.model->setup()->addFolders({QStringLiteral("/data")});
        QCOMPARE(f.model->errorMessage(), QString());
        QCOMPARE(f.model->setup()->folders(), folders + QStringList{"/data"});
    }
};

QTEST_GUILESS_MAIN(DuplicatesSetupTest)
#include "tst_duplicates_setup.moc"
