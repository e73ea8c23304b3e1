// The duplicate scan model's group pages with the debounce and generations,
// what the scan could not read, the facets and the folder tree, and the
// filter summary.
#include "duplicatescanfixture.h"

class DuplicatesPagesTest : public QObject {
    Q_OBJECT

    ScanStores m_stores;

private slots:
    void initTestCase() { m_stores.open(); }
    void init() { m_stores.clear(); }

    // Pages -----------------------------------------------------------------

    void typingSendsOnePageQuery() {
        Fixture f;
        KV_SCANNED(f);
        const int pagesBefore = callCount(f.fake, kRows);
        const int facetsBefore = callCount(f.fake, kFacets);
        for (const char* text : {"r", "ra", "raw"})
            f.model->pages()->filters()->setFilterText(QString::fromLatin1(text));
        QTRY_VERIFY(callCount(f.fake, kRows) == pagesBefore + 1 && !f.model->pages()->loadingPage());
        QTRY_COMPARE(callCount(f.fake, kFacets), facetsBefore + 3);  // three tree loads, no facet list
        QCOMPARE(queryOf(callTexts(f.fake, kRows).last())["filters"].toObject()["text"].toString(),
                 QStringLiteral("raw"));

        f.model->browser()->setFacetBy(FacetBy::type);
        QTRY_COMPARE(callCount(f.fake, kFacets), facetsBefore + 4);
        for (const char* text : {"a", "ab", "abc"})
            f.model->pages()->filters()->setFilterText(QString::fromLatin1(text));
        QTRY_COMPARE(callCount(f.fake, kFacets), facetsBefore + 10);  // a facet list and a tree load each
        QTRY_VERIFY(callCount(f.fake, kRows) == pagesBefore + 2 && !f.model->pages()->loadingPage());
    }

    // An empty page that is not loading reads "No duplicate groups match":
    // new results, scanned or reopened, are loading the moment they show,
    // and a typed filter dims the list from its first key, not after the
    // pause.
    void pageIsLoadingFromTheRequest_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("scanned") << "scan";
        QTest::newRow("reopened") << "restore";
        QTest::newRow("typed filter") << "filter";
    }
    void pageIsLoadingFromTheRequest() {
        QFETCH(QString, how);
        Fixture f;
        if (how == QLatin1String("filter")) {
            KV_SCANNED(f);
            f.model->pages()->filters()->setFilterText(QStringLiteral("a"));
            QVERIFY(f.model->pages()->loadingPage());
            QTRY_VERIFY(!f.model->pages()->loadingPage());
            return;
        }
        std::optional<bool> loadingWhenShown;
        QObject::connect(f.model.get(), &DuplicateScanViewModel::statusChanged, f.model.get(), [&] {
            if (f.model->status() == ScanStatus::complete) loadingWhenShown = f.model->pages()->loadingPage();
        });
        if (how == QLatin1String("scan")) {
            KV_AWAIT(f.model->startScan());
        } else {
            QFile file(resultsStorePath());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.close();
            KV_AWAIT(f.model->restore());
        }
        QCOMPARE(loadingWhenShown, std::optional<bool>(true));
        QTRY_VERIFY(!f.model->pages()->loadingPage() && f.model->pages()->rows().size() == 3);
    }

    void stalePageOnlyClearsLoading() {
        Fixture f;
        KV_SCANNED(f);
        const QList<GroupRow> before = f.model->pages()->rows();
        const auto gate = f.fake.hold(kRows);
        f.model->pages()->nextPage();  // only one page: nothing
        f.model->pages()->scheduleReload(0, false);
        KV_ENTERED(gate);
        QVERIFY(f.model->pages()->loadingPage());
        *f.groups = 1;  // the newer request sees one group
        f.model->pages()->scheduleReload(0, false);
        gate->release.release();
        QTRY_VERIFY(callCount(f.fake, kRows) == 3 && !f.model->pages()->loadingPage());
        QTRY_COMPARE(f.model->pages()->rows().size(), 1);
    }

    // A page asked for before the newest one answers while the newest is
    // still inside the engine: it is never put on show, not even for a
    // moment before the newest arrives.
    void olderPageNeverReplacesANewerOne() {
        Fixture f;
        KV_SCANNED(f);
        QList<qsizetype> shown;  // the row count of every page put on show
        QObject::connect(f.model->pages(), &GroupPages::rowsChanged, f.model.get(),
                         [&] { shown << f.model->pages()->rows().size(); });
        const auto older = f.fake.hold(kRows);
        f.model->pages()->scheduleReload(0, false);
        KV_ENTERED(older);
        const auto newer = f.fake.hold(kRows);
        f.model->pages()->scheduleReload(0, false);
        *f.groups = 5;  // what the older request answers
        older->release.release();
        KV_ENTERED(newer);  // the older answer is on its way to the model
        *f.groups = 1;
        newer->release.release();
        QTRY_VERIFY(f.model->pages()->rows().size() == 1 && !f.model->pages()->loadingPage());
        QCOMPARE(shown, QList<qsizetype>{1});
        QCOMPARE(f.model->pages()->total(), 1);
    }

    // What the scan could not read: the sheet's list pages through the
    // engine's list in walk order, names each entry by its exact bytes, and
    // goes when the sheet closes or a new scan starts.
    void skippedEntries() {
        Fixture f;
        f.fake.answers.insert(QStringLiteral("scan_overview"),
                              overviewJson({"/data"}).replace("\"failed_paths\":0", "\"failed_paths\":250"));
        auto total = std::make_shared<std::atomic<int>>(250);
        f.fake.answerFns.insert(QStringLiteral("scan_skipped"), [total](const QByteArray& text) {
            const QJsonObject q = queryOf(text);
            const int offset = q.value(QStringLiteral("offset")).toInt();
            const int limit = q.value(QStringLiteral("limit")).toInt();
            QByteArray items;
            for (int i = offset; i < std::min(offset + limit, total->load()); ++i) {
                if (i > offset) items += ',';
                if (i == 0)  // a folder whose name is not UTF-8: "/data/d\xff"
                    items += R"({"reason":"denied","path":"/data/d\ufffd","path_bytes":"L2RhdGEvZP8=","dir":true})";
                else
                    items += "{\"reason\":\"" + QByteArray(i % 2 ? "unreadable" : "too_long") +
                             "\",\"path\":\"/data/f/" + QByteArray::number(i) + "\",\"dir\":false}";
            }
            return "{\"items\":[" + items + "],\"total\":" + QByteArray::number(total->load()) +
                   ",\"offset\":" + QByteArray::number(offset) + "}";
        });
        KV_SCANNED(f);
        QSignalSpy changes(f.model.get(), &DuplicateScanViewModel::skippedListChanged);
        f.model->openSkippedList();
        QPointer<SkippedList> list = f.model->skippedList();
        QVERIFY(list);
        QAbstractItemModelTester tester(list);
        QCOMPARE(list->summary(),
                 QStringLiteral("250 items could not be read. They are not in the duplicate results."));
        QTRY_VERIFY(list->loaded() && !list->loading());
        QCOMPARE(list->rowCount(), SkippedList::kPageSize);
        QVERIFY(list->hasMore());
        QCOMPARE(queryOf(callTexts(f.fake, QStringLiteral("scan_skipped")).first()),
                 queryOf(R"({"offset":0,"limit":200})"));
        const QModelIndex first = list->index(0);
        QCOMPARE(list->items().front().path, pathKey(QByteArray("/data/d\xff")));
        QCOMPARE(first.data(SkippedList::ShownNameRole).toString(), QStringLiteral("d\\xFF"));
        QCOMPARE(first.data(SkippedList::FolderRole).toString(), QStringLiteral("/data"));
        QCOMPARE(first.data(SkippedList::ReasonTitleRole).toString(), QStringLiteral("No permission"));
        QVERIFY(first.data(SkippedList::DirRole).toBool());
        QCOMPARE(list->index(1).data(SkippedList::ReasonTitleRole).toString(), QStringLiteral("Could not be read"));
        QCOMPARE(list->index(2).data(SkippedList::ReasonTitleRole).toString(), QStringLiteral("Path too long"));
        list->loadMore();
        QTRY_VERIFY(!list->loading() && !list->hasMore());
        QCOMPARE(list->rowCount(), 250);
        QCOMPARE(list->items().last().path, QStringLiteral("/data/f/249"));
        list->loadMore();  // nothing left to ask for
        QCOMPARE(callCount(f.fake, QStringLiteral("scan_skipped")), 2);

        f.model->closeSkippedList();
        QVERIFY(!f.model->skippedList());
        QTRY_VERIFY(!list);
        QCOMPARE(changes.size(), 2);
        // A failed page keeps what was loaded and may be asked again; a new
        // scan closes the list.
        f.fake.answerFns.remove(QStringLiteral("scan_skipped"));
        f.fake.errorText = "results file is corrupted";
        f.model->openSkippedList();
        list = f.model->skippedList();
        QTRY_COMPARE(list->failure().value_or(QString()), QStringLiteral("results file is corrupted"));
        QCOMPARE(list->rowCount(), 0);
        f.model->newScan();
        QVERIFY(!f.model->skippedList());
    }

    // A column title sorts by its value, largest first, from the first
    // page; clicking the current one again changes nothing and reloads
    // nothing.
    void columnSortsLargestFirst() {
        Fixture f;
        *f.groups = 250;
        KV_SCANNED(f);
        const auto shown = [&f] { return !f.model->pages()->loadingPage() && !f.model->pages()->rows().isEmpty(); };
        f.model->pages()->scheduleReload(2, false);
        QTRY_VERIFY(shown() && f.model->pages()->page() == 2);
        f.model->pages()->filters()->setSortName(QStringLiteral("size"));
        QTRY_VERIFY(shown() && f.model->pages()->filters()->sort() == GroupSort::size && f.model->pages()->page() == 0);
        QCOMPARE(f.model->pages()->rows().first().hash, QStringLiteral("h0"));
        const QJsonObject query = queryOf(callTexts(f.fake, kRows).last());
        QCOMPARE(query["sort"].toString(), QStringLiteral("size"));
        QCOMPARE(query["offset"].toInteger(), 0);
        // A reload would ask for a new page generation at once.
        const int generation = f.model->pages()->pageGeneration();
        QSignalSpy sorted(f.model->pages()->filters(), &FileFilters::sortChanged);
        QSignalSpy reloaded(f.model->pages(), &GroupPages::reloaded);
        f.model->pages()->filters()->setSortName(QStringLiteral("size"));
        QCOMPARE(sorted.count(), 0);
        QCOMPARE(reloaded.count(), 0);
        QCOMPARE(f.model->pages()->pageGeneration(), generation);
        QVERIFY(!f.model->pages()->loadingPage());
        QCOMPARE(f.model->pages()->page(), 0);
    }

    void pageArithmetic() {
        Fixture f;
        *f.groups = 250;
        KV_SCANNED(f);
        f.model->pages()->scheduleReload(2, false);
        QTRY_COMPARE(f.model->pages()->page(), 2);
        const int queries = callCount(f.fake, kRows);
        f.model->pages()->nextPage();
        QCOMPARE(callCount(f.fake, kRows), queries);
        QCOMPARE(f.model->pages()->pageGeneration(), f.model->pages()->property("pageGeneration").toInt());
        // 150 groups left: the page on show is reloaded within the pages.
        *f.groups = 150;
        f.model->pages()->scheduleReload(2, false);
        QTRY_VERIFY(!f.model->pages()->loadingPage() && f.model->pages()->total() == 150);
        f.model->pages()->selectionChanged();
        QTRY_COMPARE(f.model->pages()->page(), 1);
    }

    void pageFailureKeepsThePage() {
        Fixture f;
        KV_SCANNED(f);
        f.fake.answerFns.remove(kRows);
        f.fake.errorText = "bad query";
        f.model->pages()->scheduleReload(0, false);
        QTRY_COMPARE(f.model->errorMessage(), QStringLiteral("Could not load the duplicate groups: bad query"));
        QCOMPARE(f.model->pages()->rows().size(), 3);
    }

    void treeLoadsByLevel() {
        Fixture f;
        QAbstractItemModelTester tester(f.model->browser()->treeModel());
        KV_SCANNED(f);
        QTRY_COMPARE(f.model->browser()->treeChildren().value(QString()).size(), 1);  // the base is left out
        QCOMPARE(f.model->browser()->treeChildren().value(QString()).front().key, QStringLiteral("/data/x"));
        const int before = callCount(f.fake, kFacets);
        f.model->browser()->toggleExpanded(QStringLiteral("/data/x"));
        QTRY_VERIFY(f.model->browser()->treeChildren().contains(QStringLiteral("/data/x")));
        QCOMPARE(f.model->browser()->treeModel()->rowCount(), 2);
        f.model->browser()->toggleExpanded(QStringLiteral("/data/x"));
        f.model->browser()->toggleExpanded(QStringLiteral("/data/x"));  // cached: no query
        QCOMPARE(callCount(f.fake, kFacets), before + 1);
        // Another folder does not reload the tree; another text does.
        f.model->pages()->filters()->setFacetUnder(QStringLiteral("/data/x"));
        QTRY_VERIFY(!f.model->pages()->loadingPage());
        QCOMPARE(callCount(f.fake, kFacets), before + 1);
        f.model->pages()->filters()->setMinBytes(1048576);
        QTRY_COMPARE(callCount(f.fake, kFacets), before + 3);  // the top level and the open folder
    }

    void facetsAndLabels() {
        Fixture f;
        QAbstractItemModelTester tester(f.model->browser()->facetsModel());
        KV_SCANNED(f);
        f.model->browser()->setFacetBy(FacetBy::type);
        QTRY_COMPARE(f.model->browser()->facetList().size(), 2);
        QCOMPARE(f.model->browser()->facetLabel(QString()), QStringLiteral("(no extension)"));
        f.model->browser()->toggleFacet(QString());
        QCOMPARE(f.model->pages()->filters()->facetExt(), std::optional<QString>(QString()));
        QVERIFY(f.model->browser()->isFacetSelected(QString()));
        f.model->browser()->toggleFacet(QString());
        QVERIFY(!f.model->pages()->filters()->facetExt());
        f.model->browser()->setFacetBy(FacetBy::location);
        f.model->browser()->toggleFacet(QStringLiteral("/v"));
        f.model->browser()->toggleFacet(QStringLiteral("/v"));
        QCOMPARE(f.model->pages()->filters()->facetUnder(), std::optional<QString>(QStringLiteral("/v")));
        QVERIFY(!f.model->browser()->isFacetSelected(QStringLiteral("/v")));
    }

    void summary_data() {
        QTest::addColumn<int>("sort");
        QTest::addColumn<QString>("under");
        QTest::addColumn<QString>("ext");
        QTest::addColumn<QString>("text");
        QTest::addColumn<qulonglong>("minBytes");
        QTest::addColumn<QString>("summary");
        // The home folder of the user database, as the summary uses it.
        const passwd* pw = ::getpwuid(::getuid());
        const QString home = pw && pw->pw_dir && *pw->pw_dir ? QString::fromLocal8Bit(pw->pw_dir) : QDir::homePath();
        QTest::newRow("default") << int(GroupSort::savings) << QString() << QString() << "" << 0ull
                                 << "sorted by space to reclaim";
        QTest::newRow("three parts") << int(GroupSort::count) << home + "/Pictures"
                                     << ""
                                     << "" << 0ull << "sorted by copies · in ~/Pictures · no extension";
        QTest::newRow("blanks trimmed") << int(GroupSort::size) << QString() << QString() << "  raw\t" << 1073741824ull
                                        << "sorted by file size · path contains “raw” · 1 GB or more";
        QTest::newRow("only blanks, no preset")
            << int(GroupSort::size) << QString() << QString() << "   " << 5000000ull << "sorted by file size";
    }
    void summary() {
        QFETCH(int, sort);
        QFETCH(QString, under);
        QFETCH(QString, ext);
        QFETCH(QString, text);
        QFETCH(qulonglong, minBytes);
        QFETCH(QString, summary);
        Fixture f;
        f.model->pages()->filters()->setSort(GroupSort(sort));
        if (!under.isNull()) f.model->pages()->filters()->setFacetUnder(under);
        if (!ext.isNull()) f.model->pages()->filters()->setFacetExt(ext);
        f.model->pages()->filters()->setFilterText(text);
        f.model->pages()->filters()->setMinBytes(minBytes);
        QCOMPARE(f.model->pages()->filters()->summary(), summary);
    }
};

QTEST_GUILESS_MAIN(DuplicatesPagesTest)
#include "tst_duplicates_pages.moc"
