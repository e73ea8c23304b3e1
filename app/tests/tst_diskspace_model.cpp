// The disk-space model against fake engine and results: stale answers are
// dropped, failures land where the screen shows them, paged lists ask for
// the right pages, notices restart, the tray and the Trash run keep their
// rules, and the settings are read and written as the screen expects.
#include "appcolors.h"
#include "diskspaceviewmodel.h"
#include "fakeengine.h"
#include "fakeresults.h"
#include "pathkey.h"
#include "resultssession.h"
#include "spacefixtures.h"
#include "userdefaults.h"
#include "viewreader.h"

#include <QAbstractItemModelTester>
#include <QDesktopServices>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace kelvaro::app;
using namespace kelvaro::app::test;

namespace {

SpaceNode decodeNode(const NodeSpec& spec) {
    const QByteArray text = childrenJson(wholeScan(), {}, QStringLiteral("folder"),
                                         {{QStringLiteral("all"), "[" + nodeJson(spec) + "]", 0}});
    return decodeAnswer<SpaceChildren>(QString::fromUtf8(text)).groups.at(0).items.at(0);
}

// Counts the calls of one name.
int callsNamed(const FakeResults& r, const QString& name) {
    int n = 0;
    for (const FakeResults::Call& c : r.calls()) n += c.name == name;
    return n;
}

QList<QByteArray> textsOf(const FakeResults& r, const QString& name) {
    QList<QByteArray> out;
    for (const FakeResults::Call& c : r.calls())
        if (c.name == name) out << c.text;
    return out;
}

// Lets the queued work of the results and its answers on the main thread
// run to the end.
// Waits until everything queued on the results before it has run. Not
// waitForFinished(): that runs a task that has not started yet on this
// thread, ahead of the queue.
void barrier(DiskSpaceViewModel& model) {
    const QFuture<std::optional<SpaceOverview>> done = model.results().reopenIfPresent(
        QStringLiteral("/nonexistent/space.kvs"));
    QTRY_VERIFY(done.isFinished());
    QCoreApplication::processEvents();
}

// Receives what QDesktopServices::openUrl is asked to open.
class UrlCatcher : public QObject {
    Q_OBJECT

public:
    QList<QUrl> urls;

public slots:
    void open(const QUrl& url) { urls << url; }
};

const QByteArray kTopLevel = childrenJson(wholeScan(), {}, QStringLiteral("folder"),
                                          {{QStringLiteral("all"), nodesArray({dir(5, "/data/a", 500)}), 0}});

}  // namespace

class DiskSpaceModelTest : public QObject {
    Q_OBJECT

    std::unique_ptr<FakeEngine> m_engine;
    std::unique_ptr<FakeResults> m_results;

    // A model over open fake results, adopted and settled at the top level.
    std::unique_ptr<DiskSpaceViewModel> openModel(const QByteArray& overview = overviewJson(),
                                                  const QString& store = QStringLiteral("/s/space.kvs")) {
        auto model = std::make_unique<DiskSpaceViewModel>(*m_engine, *m_results);
        model->results().openSession(store, std::nullopt).waitForFinished();
        model->adopt(decodeAnswer<SpaceOverview>(QString::fromUtf8(overview)));
        [&] { QTRY_VERIFY(model->map()->level() && !model->map()->loadingLevel() && model->sectionsLoaded()); }();
        return model;
    }

private slots:
    void init() {
        orvia::UserDefaults::standard().setStorageFile(QDir::temp().filePath(
            QStringLiteral("kelvaro-space-model-%1.json").arg(QCoreApplication::applicationPid())));
        for (const QString& k : orvia::UserDefaults::standard().keys()) orvia::UserDefaults::standard().remove(k);
        m_engine = std::make_unique<FakeEngine>();
        m_results = std::make_unique<FakeResults>();
        m_results->answers.insert(QStringLiteral("space_overview"), overviewJson());
        m_results->answers.insert(QStringLiteral("space_children"), kTopLevel);
        m_results->answers.insert(QStringLiteral("space_largest"), "{\"kind\":\"files\",\"items\":[]}");
        m_results->answers.insert(QStringLiteral("space_suggestions"),
                                  "{\"stale_days\":365,\"stale_min_bytes\":1,\"kinds\":[]}");
        m_results->answers.insert(QStringLiteral("space_history"),
                                  "{\"mount\":\"/\",\"current\":1,\"entries\":[],\"growth\":[],\"shrink\":[]}");
    }

    void settingsAtCreation_data() {
        QTest::addColumn<QVariant>("hidden");
        QTest::addColumn<QVariant>("group");
        QTest::addColumn<QVariant>("style");
        QTest::addColumn<bool>("expectHidden");
        QTest::addColumn<QString>("expectGroup");
        QTest::addColumn<QString>("expectStyle");
        QTest::newRow("nothing stored") << QVariant() << QVariant() << QVariant() << true << "folder"
                                        << "bubbles";
        QTest::newRow("stored false") << QVariant(false) << QVariant("size") << QVariant("treemap") << false << "size"
                                      << "treemap";
        QTest::newRow("text hidden") << QVariant("false") << QVariant("Type") << QVariant("Treemap") << true << "folder"
                                     << "bubbles";
    }

    // The node lists behind the largest lists, suggestions and the tray:
    // replaced by longer, shorter, equal and empty rows, and added to.
    void nodeListUnderAView() {
        auto nodes = [](int n, const QString& base) {
            QList<SpaceNode> out;
            for (int i = 0; i < n; ++i) {
                SpaceNode node;
                node.name = base + QString::number(i);
                node.path = QStringLiteral("/d/") + node.name;
                node.bytes = std::uint64_t(1000 - i);
                out << node;
            }
            return out;
        };
        SpaceNodeList list;
        ViewReader view(&list);
        QSignalSpy counts(&list, &SpaceNodeList::countChanged);
        QSignalSpy resets(&list, &QAbstractItemModel::modelReset);
        list.setNodes(nodes(5, QStringLiteral("a")));
        list.setNodes(nodes(2, QStringLiteral("b")));
        list.setNodes(nodes(2, QStringLiteral("b")));
        QCOMPARE(resets.size(), 2);
        list.append(nodes(3, QStringLiteral("c")));
        QCOMPARE(list.rowCount(), 5);
        QCOMPARE(list.data(list.index(4), SpaceNodeList::NameRole).toString(), QStringLiteral("c2"));
        list.setNodes({});
        QCOMPARE(list.rowCount(), 0);
        QCOMPARE(counts.size(), 4);
        QCOMPARE(view.problems(), QStringList());
        QCOMPARE(view.reads(), 5 + 2 + 3);
    }

    void settingsAtCreation() {
        QFETCH(QVariant, hidden);
        QFETCH(QVariant, group);
        QFETCH(QVariant, style);
        QFETCH(bool, expectHidden);
        QFETCH(QString, expectGroup);
        QFETCH(QString, expectStyle);
        auto& d = orvia::UserDefaults::standard();
        d.setValue(QStringLiteral("defaultIncludeHidden"), hidden);
        d.setValue(QStringLiteral("spaceGroupBy"), group);
        d.setValue(QStringLiteral("spaceMapStyle"), style);
        DiskSpaceViewModel model(*m_engine, *m_results);
        QCOMPARE(model.includeHidden(), expectHidden);
        QCOMPARE(d.value(QStringLiteral("defaultIncludeHidden")), hidden);
        QCOMPARE(model.map()->property("groupBy").toString(), expectGroup);
        QCOMPARE(model.map()->mapStyle(), expectStyle);
        QCOMPARE(d.value(QStringLiteral("spaceMapStyle")).toString(), expectStyle);
    }

    void staleLevelsAreDropped() {
        auto model = openModel();
        QSignalSpy levels(model->map(), &SpaceMapView::levelChanged);
        m_results->answerFns.insert(QStringLiteral("space_children"), [](const QByteArray& q) {
            const QByteArray by = q.contains("\"by\":\"type\"") ? "type" : "size";
            return childrenJson(wholeScan(), {}, QString::fromLatin1(by),
                                {{QString::fromLatin1(by == "type" ? "media" : "over_1g"), "[]", 0}});
        });
        auto gate = m_results->hold(QStringLiteral("space_children"));
        model->map()->setGroupBy(SpaceGroupBy::type);
        gate->entered.acquire();
        model->map()->setGroupBy(SpaceGroupBy::size);
        gate->release.release();
        QTRY_VERIFY(!model->map()->loadingLevel());
        QTRY_COMPARE(levels.count(), 1);
        QCOMPARE(model->map()->level()->by, SpaceGroupBy::size);
        const QList<QByteArray> asked = textsOf(*m_results, QStringLiteral("space_children"));
        QVERIFY(asked.at(asked.size() - 2).contains("\"depth\":1"));
        QVERIFY(asked.at(0).contains("\"depth\":3"));
    }

    void levelFailures() {
        auto model = openModel();
        // Inside a folder: back to the top, silently.
        m_results->answerFns.insert(QStringLiteral("space_children"), [](const QByteArray& q) {
            return q.contains("\"node\":5") ? QByteArray() : kTopLevel;
        });
        m_results->errorText = "folder is gone";
        model->open(5);
        QTRY_VERIFY(!model->map()->loadingLevel() && !model->map()->node());
        QVERIFY(!model->scan()->errorMessage());
        QVERIFY(model->map()->level());
        // At the top: the text shows.
        m_results->answerFns.insert(QStringLiteral("space_children"), [](const QByteArray&) { return QByteArray(); });
        model->map()->setGroupBy(SpaceGroupBy::type);
        QTRY_COMPARE(model->scan()->errorMessage().value_or(QString()), QStringLiteral("folder is gone"));
        QVERIFY(!model->map()->loadingLevel());
        // An answer that does not decode shows its text and changes nothing.
        m_results->answerFns.insert(QStringLiteral("space_children"),
                                    [](const QByteArray&) { return QByteArray("{\"node\":1}"); });
        const SpaceChildren before = *model->map()->level();
        model->map()->setGroupBy(SpaceGroupBy::size);
        QTRY_VERIFY(model->scan()->errorMessage()->startsWith(QStringLiteral("Could not read the scan result: ")));
        QCOMPARE(model->map()->level()->by, before.by);
        // The next action clears the banner.
        model->goBack();
        QVERIFY(!model->scan()->errorMessage());
    }

    void lastShowInFolderWins() {
        auto model = openModel();
        model->map()->setGroupBy(SpaceGroupBy::type);
        QTRY_VERIFY(!model->map()->loadingLevel());
        m_results->answerFns.insert(QStringLiteral("space_children"), [](const QByteArray& q) {
            const bool first = q.contains("/data/one");
            return childrenJson(dir(first ? 11 : 12, first ? "/data/one" : "/data/two"), {{11, "one"}},
                                QStringLiteral("folder"), {});
        });
        auto gate = m_results->hold(QStringLiteral("space_children"));
        const SpaceNode a = decodeNode(file(1, "/data/one/a.bin"));
        const SpaceNode b = decodeNode(file(2, "/data/two/b.bin"));
        QVERIFY(model->map()->canShowInFolder(a));
        model->showInFolder(a);
        gate->entered.acquire();
        model->showInFolder(b);
        gate->release.release();
        QTRY_VERIFY(!model->map()->loadingLevel());
        QTRY_COMPARE(model->map()->node().value_or(0), 12u);
        QCOMPARE(model->map()->selection()->path, b.path);
        QCOMPARE(model->map()->groupBy(), SpaceGroupBy::folder);
        QCOMPARE(model->map()->backStack().size(), 1);
        // Now shown inside its own folder: nothing more to show.
        QVERIFY(!model->map()->canShowInFolder(b));
    }

    void remainderPages_data() {
        QTest::addColumn<bool>("byType");
        QTest::newRow("folder") << false;
        QTest::newRow("type group") << true;
    }

    void remainderPages() {
        QFETCH(bool, byType);
        auto model = openModel();
        if (byType) {
            m_results->answers.insert(
                QStringLiteral("space_children"),
                childrenJson(wholeScan(), {}, QStringLiteral("type"), {{QStringLiteral("media"), "[]", 250}}));
            model->map()->setGroupBy(SpaceGroupBy::type);
            QTRY_VERIFY(!model->map()->loadingLevel());
        }
        // Each page answers as many items as asked.
        m_results->answerFns.insert(QStringLiteral("space_children"), [byType](const QByteArray& q) {
            const QByteArray key = byType ? "\"per_group\":" : "\"limit\":";
            const qsizetype at = q.indexOf(key) + key.size();
            const int n = q.mid(at, q.indexOf(',', at) - at).toInt();
            QList<NodeSpec> items;
            for (int i = 0; i < n; ++i) items << file(1000 + i, QStringLiteral("/data/f%1").arg(i));
            return childrenJson(wholeScan(), {}, QString::fromLatin1(byType ? "type" : "folder"),
                                {{QString::fromLatin1(byType ? "media" : "all"), nodesArray(items), 0}});
        });
        DiskSpaceViewModel::RemainderTap tap;
        tap.groupID = byType ? QStringLiteral("media") : QStringLiteral("all");
        tap.shown = 40;
        tap.count = 250;
        tap.size = -3;
        const int before = callsNamed(*m_results, QStringLiteral("space_children"));
        model->openRemainder(tap);
        SpaceRemainderList* list = model->remainder()->list();
        QVERIFY(list);
        QAbstractItemModelTester tester(list);
        QCOMPARE(list->bytes(), 0u);
        QCOMPARE(list->title(), byType ? QStringLiteral("250 more · Media") : QStringLiteral("250 more in the scan"));
        for (int expected : {100, 200, 250}) {
            list->loadMore();
            list->loadMore();  // a second call while loading does nothing
            QTRY_VERIFY(!list->loading());
            QCOMPARE(list->rowCount(), expected);
        }
        list->loadMore();
        const QList<QByteArray> asked = textsOf(*m_results, QStringLiteral("space_children")).mid(before);
        QCOMPARE(asked.size(), 3);
        const QByteArray size = byType ? "\"per_group\":" : "\"limit\":";
        QVERIFY(asked[0].contains("\"offset\":40") && asked[0].contains(size + "100"));
        QVERIFY(asked[1].contains("\"offset\":140") && asked[1].contains(size + "100"));
        QVERIFY(asked[2].contains("\"offset\":240") && asked[2].contains(size + "50"));
        if (byType) QVERIFY(asked[0].contains("\"group\":\"media\"") && asked[0].contains("\"limit\":150"));
        else QVERIFY(!asked[0].contains("\"group\"") && asked[0].contains("\"per_group\":40"));
    }

    void skippedPages() {
        auto model = openModel();
        m_results->answerFns.insert(QStringLiteral("space_skipped"), [](const QByteArray& q) {
            const qsizetype at = q.indexOf("\"offset\":") + 9;
            const int offset = q.mid(at, q.indexOf('}', at) - at).toInt();
            const int n = std::min(200, 450 - offset);
            QByteArray items = "[";
            for (int i = 0; i < n; ++i)
                items += QByteArray(i ? "," : "") + "{\"reason\":\"" + (q.contains("denied") ? "denied" : "excluded") +
                         "\",\"path\":\"/p\",\"name\":\"p\",\"node\":3,\"dir\":false}";
            return "{\"items\":" + items + "],\"total\":450,\"offset\":" + QByteArray::number(offset) + "}";
        });
        model->skipped()->open();
        SkippedList* list = model->skipped()->list();
        QAbstractItemModelTester tester(list);
        for (int expected : {200, 400, 450}) {
            QVERIFY(list->hasMore());
            list->loadMore();
            QTRY_VERIFY(!list->loading());
            QCOMPARE(list->rowCount(), expected);
        }
        QVERIFY(!list->hasMore());
        const QList<QByteArray> asked = textsOf(*m_results, QStringLiteral("space_skipped"));
        QCOMPARE(asked, QList<QByteArray>({R"({"limit":200,"offset":0})", R"({"limit":200,"offset":200})",
                                           R"({"limit":200,"offset":400})"}));

        // A reason switch while an old page is on its way drops that page.
        // The gate is set before the switch that asks, or the page could pass
        // before it and the wait below would never end.
        auto gate = m_results->hold(QStringLiteral("space_skipped"));
        list->select(std::nullopt);
        gate->entered.acquire();  // the first page of all reasons is held
        list->select(spaceSkipReasonRaw(SpaceSkipReason::denied));
        gate->release.release();
        QTRY_VERIFY(list->loaded() && !list->loading());
        QCOMPARE(list->rowCount(), 200);
        for (const SkippedEntry& s : list->items()) QCOMPARE(s.reason, spaceSkipReasonRaw(SpaceSkipReason::denied));
    }

    void notices() {
        auto model = openModel();
        const SpaceNode whole = decodeNode(wholeScan());
        model->toggleTray(whole);
        QCOMPARE(model->cleanupTray()->notice().value_or(QString()),
                 QStringLiteral("The whole scan cannot be moved to the Trash."));
        QVERIFY(model->noticeTimer().isActive());
        QCOMPARE(model->noticeTimer().interval(), 3000);
        // A second notice replaces the first and gets its own full 3 s.
        NodeSpec rootSpec = dir(1, "/data");
        rootSpec.root = true;
        rootSpec.isProtected = true;
        model->toggleTray(decodeNode(rootSpec));
        QCOMPARE(model->cleanupTray()->notice().value_or(QString()),
                 QStringLiteral("A scanned folder is never moved to the Trash as a whole. Select what is inside it."));
        QVERIFY(model->noticeTimer().remainingTime() > 2000);
        // A protected folder that is not a scanned root is refused with its
        // own reason, and stays out of the tray.
        NodeSpec prot = dir(2, "/data/keep");
        prot.isProtected = true;
        model->toggleTray(decodeNode(prot));
        QCOMPARE(model->cleanupTray()->notice().value_or(QString()),
                 QStringLiteral("This is a protected location and cannot be moved to the Trash."));
        QVERIFY(model->tray().items.isEmpty());
    }

    // Two files whose names differ only in bytes that are not UTF-8: shown,
    // each such byte is escaped, so they read apart, and the tray keeps them
    // apart by their exact bytes.
    void trayKeepsLookAlikesApart() {
        auto model = openModel();
        NodeSpec ff = file(40, QString());
        ff.exact = "/data/copy-\xff.bin";
        NodeSpec fe = file(41, QString());
        fe.exact = "/data/copy-\xfe.bin";
        const SpaceNode first = decodeNode(ff);
        const SpaceNode second = decodeNode(fe);
        QVERIFY(first.path != second.path);
        QVERIFY(first.name != second.name);
        const MapHoverFace firstFace = mapHoverFace(first, QString());
        const MapHoverFace secondFace = mapHoverFace(second, QString());
        QCOMPARE(firstFace.name, QStringLiteral("copy-\\xFF.bin"));
        QCOMPARE(secondFace.name, QStringLiteral("copy-\\xFE.bin"));
        QCOMPARE(firstFace.path, QStringLiteral("/data/copy-\\xFF.bin"));
        QCOMPARE(firstFace.note, shownPathNote(first.path));
        QVERIFY(!firstFace.note.isEmpty());
        QVERIFY(mapHoverFace(decodeNode(file(42, QStringLiteral("/data/copy.bin"))), QString()).note.isEmpty());
        model->toggleTray(first);
        model->toggleTray(second);
        QCOMPARE(model->tray().items.size(), 2);
        model->toggleTray(second);
        QCOMPARE(model->tray().items.size(), 1);
        QCOMPARE(pathBytes(model->tray().items.front().path), QByteArray("/data/copy-\xff.bin"));
        QCOMPARE(model->cleanupTray()->markRaw(first), QStringLiteral("marked"));
        QCOMPARE(model->cleanupTray()->markRaw(second), QString());
    }

    // A stored protected folder whose name is not UTF-8 guards the results
    // by its exact bytes.
    void storedProtectedFolderKeepsItsBytes() {
        const QByteArray kept("/data/p\xfe");
        orvia::UserDefaults::standard().setValue(QStringLiteral("protectedFolders"), QVariantList{kept});
        auto model = openModel();
        QCOMPARE(textsOf(*m_results, QStringLiteral("set_protected")).last(),
                 "[{\"bytes\":\"" + kept.toBase64() + "\"}]");
    }

    // "Open" hands the desktop the file URL of the item's exact bytes.
    void openItemNamesTheExactBytes() {
        auto model = openModel();
        NodeSpec ff = file(40, QString());
        ff.exact = "/data/copy-\xff.bin";
        UrlCatcher catcher;
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
        model->openItem(decodeNode(ff));
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        QCOMPARE(catcher.urls.size(), 1);
        QCOMPARE(catcher.urls.front().toString(QUrl::FullyEncoded), QStringLiteral("file:///data/copy-%FF.bin"));
    }

    void trayOperations() {
        auto model = openModel();
        const SpaceNode folderA = decodeNode(dir(10, "/data/a"));
        const SpaceNode fileIn = decodeNode(file(11, "/data/a/x"));
        const SpaceNode other = decodeNode(file(12, "/data/ab"));
        model->toggleTray(fileIn);
        model->toggleTray(folderA);
        QCOMPARE(model->tray().items.size(), 1);
        QCOMPARE(model->cleanupTray()->markRaw(folderA), QStringLiteral("marked"));
        QCOMPARE(model->cleanupTray()->markRaw(fileIn), QStringLiteral("covered"));
        QCOMPARE(model->cleanupTray()->markRaw(other), QString());
        // On the map: red in the tray, red at 60 % inside a tray folder,
        // the type's colour outside it.
        QCOMPARE(model->map()->mapItem(folderA).value("color").value<QColor>(), AppColorValues::dangerRed());
        QColor faint = AppColorValues::dangerRed();
        faint.setAlphaF(0.6f);
        QCOMPARE(model->map()->mapItem(fileIn).value("color").value<QColor>(), faint);
        QCOMPARE(model->map()->mapItem(other).value("color").value<QColor>(), *spaceTypeColor(other.typeRaw()));
        model->toggleTray(fileIn);
        QCOMPARE(model->cleanupTray()->notice().value_or(QString()), QStringLiteral("Already in the cleanup with a."));
        model->addToTray({folderA, fileIn});
        QCOMPARE(model->cleanupTray()->notice().value_or(QString()),
                 QStringLiteral("All of these are already in the cleanup."));

        // A folder that absorbs items counts as added even though the count
        // goes down: no notice then.
        DiskSpaceViewModel second(*m_engine, *m_results);
        second.addToTray({fileIn, decodeNode(file(13, "/data/a/y"))});
        QCOMPARE(second.tray().items.size(), 2);
        second.addToTray({folderA});
        QCOMPARE(second.tray().items.size(), 1);
        QVERIFY(!second.cleanupTray()->notice());

        NodeSpec prot = dir(20, "/data/p");
        prot.isProtected = true;
        NodeSpec rootSpec = dir(21, "/data");
        rootSpec.root = true;
        model->confirmTrash({decodeNode(prot), decodeNode(rootSpec)});
        QVERIFY(!model->trashJob()->request());
        model->toggleTray(other);
        model->reviewTray();
        QVERIFY(model->trashJob()->request() && model->trashJob()->fromTray());
        QCOMPARE(model->trashJob()->items().size(), 2);
        QCOMPARE(model->trashJob()->headline(), QStringLiteral("Move 2 items to the Trash?"));
        // Keeping an item out of a tray job takes it out of the tray; the
        // sheet's list follows.
        model->keepOutOfTrash(other);
        QCOMPARE(model->trashJob()->itemsList()->rowCount(), 1);
        QCOMPARE(model->trashJob()->headline(), QStringLiteral("Move this item to the Trash?"));
        QVERIFY(!model->trashJob()->canStop());
        model->keepOutOfTrash(folderA);
        QCOMPARE(model->trashJob()->headline(), QStringLiteral("Move 0 items to the Trash?"));
        QVERIFY(model->trashJob()->explanation().startsWith(QStringLiteral("Zero KB in all.")));
        model->runTrashJob();  // nothing left: nothing runs
        QVERIFY(!model->trashing());
    }

    void typeLegendAndMapNames() {
        QByteArray overview = overviewJson();
        overview.replace("\"types\":[]",
                         "\"types\":[{\"type\":\"media\",\"bytes\":600,\"files\":3},"
                         "{\"type\":\"code\",\"bytes\":900,\"files\":9}]");
        auto model = openModel(overview);
        const auto labels = [&] {
            QStringList out;
            for (const TypeLegendRow& r : model->breakdown()->typeLegendRows()) out << r.label;
            return out;
        };
        // The whole scan: the overview's totals.
        QCOMPARE(model->breakdown()->typeLegendScope(), QStringLiteral("whole scan"));
        QCOMPARE(labels(), QStringList({"Code", "Media"}));
        QCOMPARE(model->map()->mapAccessibilityName(), QStringLiteral("Disk map of the scan"));
        QVERIFY(model->map()->mapHover(QStringLiteral("dir-5"), 0).valid);
        QVERIFY(!model->map()->mapHover(QStringLiteral("dir-99"), 0).valid);
        // Inside a folder: that level's own totals.
        QByteArray inner = childrenJson(dir(5, "/data/a"), {{5, "a"}}, QStringLiteral("folder"), {});
        inner.replace("\"types\":[]", "\"types\":[{\"type\":\"documents\",\"bytes\":50}]");
        m_results->answers.insert(QStringLiteral("space_children"), inner);
        QSignalSpy legend(model->breakdown(), &Breakdown::typeLegendChanged);
        model->open(5);
        QTRY_VERIFY(!model->map()->loadingLevel() && model->map()->level()->node.path == QLatin1String("/data/a"));
        QVERIFY(!legend.isEmpty());
        QCOMPARE(model->breakdown()->typeLegendScope(), QStringLiteral("this folder"));
        QCOMPARE(labels(), QStringList({"Documents"}));
        QCOMPARE(model->map()->mapAccessibilityName(), QStringLiteral("Disk map of a"));
        // A click filters the largest files, a second clears the filter,
        // another type moves it; each change asks for the files again.
        barrier(*model);
        const int asked = callsNamed(*m_results, QStringLiteral("space_largest"));
        model->breakdown()->toggleLegendType(QStringLiteral("media"));
        QCOMPARE(model->largestType(), SpaceType::media);
        model->breakdown()->toggleLegendType(QStringLiteral("media"));
        QVERIFY(!model->largestType());
        model->breakdown()->toggleLegendType(QStringLiteral("code"));
        model->breakdown()->toggleLegendType(QStringLiteral("media"));
        QCOMPARE(model->largestType(), SpaceType::media);
        QTRY_COMPARE(callsNamed(*m_results, QStringLiteral("space_largest")), asked + 4);
        model->breakdown()->toggleLegendType(QStringLiteral("nonsense"));
        QVERIFY(!model->largestType());
    }

    void trashRun_data() {
        QTest::addColumn<std::int32_t>("protectedStatus");
        QTest::newRow("moves") << 0;
        QTest::newRow("protected list refused") << -1;
    }

    void trashRun() {
        QFETCH(std::int32_t, protectedStatus);
        auto model = openModel();
        const SpaceNode folderA = decodeNode(dir(5, "/data/a", 500));
        model->toggleTray(folderA);
        model->map()->setSelection(decodeNode(file(7, "/data/a/inside")));
        orvia::UserDefaults::standard().setValue(QStringLiteral("protectedFolders"), QStringList{"/data/keep"});
        m_results->protectedStatus = protectedStatus;
        m_results->errorText = protectedStatus ? "protected locations are not a JSON array of paths" : "";
        m_results->answers.insert(QStringLiteral("space_trash_items"), reportJson(1));
        model->reviewTray();
        QSignalSpy trashing(model->trashJob(), &TrashJob::runningChanged);
        model->runTrashJob();
        QVERIFY(model->trashing());
        model->startScan();  // refused while the run is under way
        model->newScan();
        model->confirmTrash({decodeNode(dir(6, "/data/b", 500))});
        QCOMPARE(model->scan()->status(), ScanStatus::complete);
        QVERIFY(model->trashJob()->request() && model->trashJob()->fromTray());
        QTRY_VERIFY(!model->trashing());
        const QStringList names = m_results->callNames();
        const qsizetype applied = names.lastIndexOf(QStringLiteral("set_protected"));
        QCOMPARE(m_results->calls().at(applied).text, QByteArray(R"(["/data/keep"])"));
        if (protectedStatus) {
            QVERIFY(!names.contains(QStringLiteral("space_trash_items")));
            QVERIFY(!model->trashJob()->request());
            QCOMPARE(model->scan()->errorMessage().value_or(QString()),
                     QStringLiteral("protected locations are not a JSON array of paths"));
            QCOMPARE(model->tray().items.size(), 1);
            QVERIFY(model->map()->selection());
            return;
        }
        QCOMPARE(names.at(applied + 1), QStringLiteral("space_trash_items"));
        QCOMPARE(m_results->calls().at(applied + 1).text, QByteArray(R"({"items":[{"kind":"dir","id":5}]})"));
        // The engine's run goes at background priority.
        QVERIFY(m_results->calls().at(applied + 1).nice >= kBackgroundNice);
        QCOMPARE(model->trashJob()->reportLineTexts(),
                 QStringList({QStringLiteral("Moved 1 item to the Trash, freeing 1.5 MB"),
                              QStringLiteral("The space is freed when the Trash is emptied.")}));
        QCOMPARE(model->trashJob()->reportLineRoles(),
                 QStringList({QStringLiteral("headline"), QStringLiteral("note")}));
        QVERIFY(model->trashJob()->report());
        QVERIFY(model->trashJob()->request());
        QVERIFY(model->tray().items.isEmpty());
        QVERIFY(!model->map()->selection());
        QTRY_VERIFY(!model->map()->loadingLevel());
        model->dismissTrash();
        QVERIFY(!model->trashJob()->request() && !model->trashJob()->report());
    }

    // A run the engine refuses because another window's delete runs says
    // the engine's reason where the screen shows failures and keeps the
    // tray; a run after another window removed items from the same results
    // reads them again first and shows them as they are now, even when it
    // moved nothing itself.
    void trashRunRefusedOrAfterAnotherWindow_data() {
        QTest::addColumn<bool>("refused");
        QTest::newRow("another delete running") << true;
        QTest::newRow("results changed by another window") << false;
    }

    void trashRunRefusedOrAfterAnotherWindow() {
        QFETCH(bool, refused);
        QTemporaryDir folder;
        const QString store = folder.filePath(QStringLiteral("space.kvs"));
        auto model = openModel(overviewJson(), store);
        model->toggleTray(decodeNode(dir(5, "/data/a", 500)));
        const QByteArray refusal =
            "Another window or program is deleting from these results. Try again when it has finished.";
        if (refused) {
            m_results->errorText = refusal;
        } else {
            m_results->answers.insert(QStringLiteral("space_trash_items"), reportJson(0));
            QFile other(ResultsSession::removedPathsFile(store));
            QVERIFY(other.open(QIODevice::WriteOnly) && other.write("{}") == 2);
        }
        const int overviews = callsNamed(*m_results, QStringLiteral("space_overview"));
        model->reviewTray();
        model->runTrashJob();
        QTRY_VERIFY(!model->trashing());
        if (refused) {
            QCOMPARE(model->scan()->errorMessage().value_or(QString()), QString::fromUtf8(refusal));
            QVERIFY(!model->trashJob()->request());
            QCOMPARE(model->tray().items.size(), 1);
            QCOMPARE(callsNamed(*m_results, QStringLiteral("space_overview")), overviews);
            return;
        }
        QVERIFY(model->trashJob()->report() && model->trashJob()->report()->reread);
        QCOMPARE(callsNamed(*m_results, QStringLiteral("open_results")), 2);
        QTRY_COMPARE(callsNamed(*m_results, QStringLiteral("space_overview")), overviews + 1);
        QVERIFY(!model->scan()->errorMessage());
    }

    void sectionBadges() {
        m_results->answers.insert(
            QStringLiteral("space_history"),
            R"({"mount":"/","current":1,"entries":[{"generated_at":1,"roots":["/data"],"total":1,"free":1,"used":1,)"
            R"("bytes":1,"files":1,"same_roots":true}],"growth":[],"shrink":[]})");
        m_results->answers.insert(
            QStringLiteral("space_suggestions"),
            R"({"stale_days":365,"stale_min_bytes":1,"kinds":[{"key":"build_output","count":0,"bytes":0,"items":[]},)"
            R"({"key":"caches","count":2,"bytes":1500000,"items":[]}]})");
        auto model = openModel();
        QCOMPARE(model->sections()->historyBadge(), QStringLiteral("1 scan"));
        QVERIFY(!model->sections()->historyDisabled());
        QCOMPARE(model->sections()->suggestionsBadge(), QStringLiteral("1.5 MB"));
        QVERIFY(!model->sections()->suggestionsDisabled());
        QCOMPARE(model->suggestKind(), SpaceSuggestKey::caches);
        QCOMPARE(model->map()->mapBadge(), QString());  // the whole scan

        model->toggleTray(decodeNode(dir(5, "/data/a")));
        model->cleanupTray()->clear();
        QVERIFY(model->tray().items.isEmpty());
        QCOMPARE(model->tray().scan.value_or(0), 1700000000000);

        // Without history or suggestions, the two tabs close once loaded.
        m_results->answers.remove(QStringLiteral("space_history"));
        m_results->answers.insert(QStringLiteral("space_suggestions"),
                                  R"({"stale_days":365,"stale_min_bytes":1,"kinds":[]})");
        model->setSection(DiskSpaceViewModel::Section::history);
        model->loadSections();
        QTRY_VERIFY(!model->history());
        QVERIFY(model->sections()->historyDisabled());
        QVERIFY(model->sections()->suggestionsDisabled());
        QCOMPARE(model->section(), DiskSpaceViewModel::Section::map);
    }

    // New suggestions keep the kind shown while it lists anything, else
    // show the first kind that does; an empty Suggestions section gives way
    // to the map, any other section stays.
    void sideSectionsTakeSuggestions_data() {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QList<int>>("counts");  // build output, caches, downloads, stale
        QTest::addColumn<QString>("expectKind");
        QTest::addColumn<QString>("expectSection");
        QTest::newRow("shown kind lists some") << "caches"
                                               << "suggestions" << QList<int>{3, 1, 0, 0} << "caches"
                                               << "suggestions";
        QTest::newRow("shown kind lists none") << "build_output"
                                               << "suggestions" << QList<int>{0, 0, 2, 1} << "partial_downloads"
                                               << "suggestions";
        QTest::newRow("nothing at all") << "caches"
                                        << "suggestions" << QList<int>{0, 0, 0, 0} << "caches"
                                        << "map";
        QTest::newRow("nothing, another section") << "caches"
                                                  << "history" << QList<int>{0, 0, 0, 0} << "caches"
                                                  << "history";
        QTest::newRow("shown kind absent") << "stale_large_files"
                                           << "breakdown" << QList<int>{0, 4, 0} << "caches"
                                           << "breakdown";
    }
    void sideSectionsTakeSuggestions() {
        QFETCH(QString, shown);
        QFETCH(QString, section);
        QFETCH(QList<int>, counts);
        SideSections sections;
        sections.setSuggestKind(*spaceSuggestKeyFromRaw(shown));
        sections.setSection(*SideSections::sectionFromRaw(section));
        SpaceSuggestions s;
        for (qsizetype i = 0; i < counts.size(); ++i)
            s.kinds.append(
                {static_cast<SpaceSuggestKey>(i), std::uint64_t(counts.at(i)), std::uint64_t(counts.at(i)) * 1000, {}});
        QFETCH(QString, expectKind);
        QFETCH(QString, expectSection);
        QSignalSpy strip(&sections, &SideSections::stripChanged);
        sections.setSuggestions(s);
        QCOMPARE(spaceSuggestKeyRaw(sections.suggestKind()), expectKind);
        QCOMPARE(SideSections::sectionRaw(sections.section()), expectSection);
        QCOMPARE(strip.size(), 1);
        sections.setLoaded(true);
        QCOMPARE(sections.suggestionsDisabled(),
                 std::all_of(counts.begin(), counts.end(), [](int c) { return c == 0; }));
    }

    void survivingCrumbs() {
        const QList<SpaceCrumb> trail{{1, "a"}, {2, "b"}, {3, "c"}};
        const SpaceNode removedB = decodeNode(dir(2, "/a/b"));
        QCOMPARE(DiskSpaceViewModel::survivingCrumb(trail, "/a/b/c", {removedB})->id, 1u);
        QCOMPARE(DiskSpaceViewModel::survivingCrumb(trail, "/a/b/c", {})->id, 3u);
        QCOMPARE(DiskSpaceViewModel::survivingCrumb({{1, "a"}, {2, "bc"}}, "/a/bc", {removedB})->id, 2u);
        QCOMPARE(DiskSpaceViewModel::survivingCrumb({{1, "a"}, {2, "b"}}, "/a/b", {decodeNode(file(2, "/a/b"))})->id,
                 1u);
        QVERIFY(!DiskSpaceViewModel::survivingCrumb(trail, "/a/b/c", {decodeNode(dir(9, "/a"))}));
        QVERIFY(!DiskSpaceViewModel::survivingCrumb({}, "/a", {}));
    }

    void cancelAndScanFailure() {
        DiskSpaceViewModel model(*m_engine, *m_results);
        model.cancel();
        QVERIFY(!model.scan()->cancelling());
        m_engine->runGate = std::make_shared<FakeEngine::Gate>();
        model.setFolders({QStringLiteral("/data")});
        model.startScan();
        QCOMPARE(model.scan()->status(), ScanStatus::scanning);
        m_engine->runGate->entered.acquire();
        model.cancel();
        model.cancel();
        QVERIFY(model.scan()->cancelling());
        QCOMPARE(model.scan()->progressView()->headline(), QStringLiteral("Stopping…"));
        QVERIFY(m_engine->cancelled);
        m_engine->status = 1;  // the engine's cancelled status
        m_engine->runGate->release.release();
        QTRY_COMPARE(model.scan()->status(), ScanStatus::idle);
        QVERIFY(!model.scan()->errorMessage());
        QCOMPARE(model.folders(), QStringList({"/data"}));
        QVERIFY(!model.scan()->cancelling());
        QCOMPARE(model.scan()->progressView()->headline(), QStringLiteral("Measuring folders…"));
        QVERIFY(model.scoped().urls().isEmpty());
    }

    // A folder whose name is not UTF-8 is scanned and opened by its bytes,
    // so the results and their history keep the root exactly.
    void rootThatIsNotUtf8KeepsItsBytes() {
        DiskSpaceViewModel model(*m_engine, *m_results);
        const QByteArray root("/data/r\xff");
        model.setFolders({pathKey(root)});
        model.startScan();
        QTRY_VERIFY(m_results->callNames().contains(QStringLiteral("open_results")));
        QVERIFY(m_engine->calls.contains(QStringLiteral("root ") + pathKey(root)));
        QVERIFY(textsOf(*m_results, QStringLiteral("open_results"))
                    .front()
                    .endsWith("|[{\"bytes\":\"" + root.toBase64() + "\"}]"));
        barrier(model);
    }

    void restoreQuietly() {
        // No results file: the start form stays, nothing is opened.
        DiskSpaceViewModel model(*m_engine, *m_results);
        QFile::remove(spaceStorePath());
        QFuture<void> none = model.reopenSaved();
        QTRY_VERIFY(none.isFinished());
        QCOMPARE(model.scan()->status(), ScanStatus::idle);
        QVERIFY(!m_results->callNames().contains(QStringLiteral("open_results")));
        QVERIFY(model.header()->savedResultsNotice().isEmpty());
        // A file the engine cannot open: the start form stays, with the
        // notice; the file is kept aside.
        QFile f(spaceStorePath());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("not results");
        f.close();
        QFile::remove(spaceStorePath() + QStringLiteral(".damaged"));
        m_results->failOpen = true;
        model.restore();
        QTRY_VERIFY(m_results->callNames().contains(QStringLiteral("open_results")));
        barrier(model);
        QCOMPARE(model.scan()->status(), ScanStatus::idle);
        QVERIFY(!model.scan()->errorMessage());
        QTRY_COMPARE(model.header()->savedResultsNotice(),
                     QStringLiteral("The saved results could not be read: Disk space scan results could not be "
                                    "opened. The file was kept as “space.kvs.damaged”."));
        QVERIFY(!QFile::exists(spaceStorePath()));
        QVERIFY(QFile::remove(spaceStorePath() + QStringLiteral(".damaged")));
        // An openable file: results come back, folders from its roots.
        m_results->failOpen = false;
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("results");
        f.close();
        QFuture<void> reopened = model.reopenSaved();
        QTRY_VERIFY(reopened.isFinished());
        // The future ends once the results are shown.
        QCOMPARE(model.scan()->status(), ScanStatus::complete);
        QVERIFY(model.header()->restored());
        QCOMPARE(model.folders(), QStringList({"/data"}));
        // Results shown: nothing to do, the future has ended already.
        QVERIFY(model.reopenSaved().isFinished());
        QFile::remove(spaceStorePath());
    }

    // A scan started while the saved results are still being reopened has
    // the screen: when the reopening ends after that scan was stopped, or
    // failed and was left with New Scan, the start form stays.
    void scanStartedDuringTheReopeningWins_data() {
        QTest::addColumn<bool>("stopped");
        QTest::newRow("stopped") << true;
        QTest::newRow("failed, then New Scan") << false;
    }

    void scanStartedDuringTheReopeningWins() {
        QFETCH(bool, stopped);
        QFile saved(spaceStorePath());
        QVERIFY(saved.open(QIODevice::WriteOnly));
        saved.write("results");
        saved.close();
        DiskSpaceViewModel model(*m_engine, *m_results);
        model.setFolders({QStringLiteral("/data")});
        const std::shared_ptr<FakeResults::Gate> reopening = m_results->hold(QStringLiteral("open_results"));
        m_engine->runGate = std::make_shared<FakeEngine::Gate>();
        const QFuture<void> reopened = model.reopenSaved();
        QVERIFY(reopening->entered.tryAcquire(1, 10000));
        model.startScan();
        QVERIFY(m_engine->runGate->entered.tryAcquire(1, 10000));
        if (stopped) model.cancel();
        m_engine->status = 1;  // failed, or cancelled when Stop was pressed
        m_engine->runGate->release.release();
        QTRY_COMPARE(model.scan()->status(), stopped ? ScanStatus::idle : ScanStatus::error);
        if (!stopped) model.newScan();
        reopening->release.release();
        QTRY_VERIFY(reopened.isFinished());
        barrier(model);
        QCOMPARE(model.scan()->status(), ScanStatus::idle);
        QVERIFY(!model.header()->overview());
        QVERIFY(!model.header()->restored());
        QVERIFY(!model.map()->hasLevel());
        QVERIFY(model.scoped().urls().isEmpty());
        // Shown again, the tab reopens them.
        QTRY_VERIFY(model.reopenSaved().isFinished());
        QTRY_COMPARE(model.scan()->status(), ScanStatus::complete);
        QVERIFY(model.header()->restored());
        QFile::remove(spaceStorePath());
    }

    // Saved results that cannot be read still name the folders they were
    // made of: the start form offers them again, from the bookmarks beside
    // the file, else from the roots the engine recorded there.
    void damagedResultsOfferTheirFolders_data() {
        QTest::addColumn<bool>("bookmarks");
        QTest::addColumn<QByteArray>("roots");     // the roots side file; null: none
        QTest::addColumn<QStringList>("offered");  // below the test's folder
        QTest::newRow("bookmarks") << true << QByteArray() << QStringList{"marked"};
        QTest::newRow("recorded roots") << false << QByteArray(R"(["@/one", "@/gone", "@/two"])")
                                        << QStringList{"one", "two"};
        QTest::newRow("bookmarks first") << true << QByteArray(R"(["@/one"])") << QStringList{"marked"};
        QTest::newRow("malformed roots") << false << QByteArray(R"({"roots": ["@/one"]})") << QStringList{};
        QTest::newRow("neither") << false << QByteArray() << QStringList{};
    }

    void damagedResultsOfferTheirFolders() {
        QFETCH(bool, bookmarks);
        QFETCH(QByteArray, roots);
        QFETCH(QStringList, offered);
        QTemporaryDir base;
        for (const char* name : {"marked", "one", "two"}) QVERIFY(QDir(base.path()).mkdir(QLatin1String(name)));
        const QString store = spaceStorePath();
        const QString stem = store.chopped(QStringLiteral(".kvs").size());
        QFile::remove(stem + QStringLiteral(".bookmarks.json"));
        QFile::remove(stem + QStringLiteral(".roots.json"));
        if (bookmarks) ScopedRoots::saveBookmarks({base.filePath(QStringLiteral("marked"))}, store);
        if (!roots.isNull()) {
            QFile side(stem + QStringLiteral(".roots.json"));
            QVERIFY(side.open(QIODevice::WriteOnly));
            side.write(QByteArray(roots).replace("@", QFile::encodeName(base.path())));
        }
        QFile damaged(store);
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        damaged.write("not results");
        damaged.close();
        m_results->failOpen = true;
        DiskSpaceViewModel model(*m_engine, *m_results);
        QFuture<void> done = model.reopenSaved();
        QTRY_VERIFY(done.isFinished());
        QCOMPARE(model.scan()->status(), ScanStatus::idle);
        QVERIFY(!model.header()->savedResultsNotice().isEmpty());
        QStringList expected;
        for (const QString& name : offered) expected << base.filePath(name);
        QCOMPARE(model.folders(), expected);
        // Folders the user chose are kept.
        model.setFolders({QStringLiteral("/chosen")});
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        damaged.close();
        QFuture<void> again = model.reopenSaved();
        QTRY_VERIFY(again.isFinished());
        QCOMPARE(model.folders(), QStringList{QStringLiteral("/chosen")});
        for (const QString& f : QDir(QFileInfo(store).path()).entryList({QStringLiteral("space.*")}, QDir::Files))
            QFile::remove(QFileInfo(store).dir().filePath(f));
    }

    // Stopping a rescan gives the screen back to the results it would have
    // replaced (still on disk and open), marked as they were; a scan
    // stopped from the start form stays there.
    void stoppedRescanShowsTheEarlierResults_data() {
        QTest::addColumn<bool>("restored");
        QTest::newRow("scanned in this run") << false;
        QTest::newRow("reopened at launch") << true;
    }

    void stoppedRescanShowsTheEarlierResults() {
        QFETCH(bool, restored);
        auto model = openModel();
        model->header()->setRestored(restored);
        model->setFolders({QStringLiteral("/data")});
        m_engine->runGate = std::make_shared<FakeEngine::Gate>();
        model->rescan();
        QCOMPARE(model->scan()->status(), ScanStatus::scanning);
        QVERIFY(!model->header()->overview());
        m_engine->runGate->entered.acquire();
        model->cancel();
        m_engine->runGate->release.release();
        QTRY_COMPARE(model->scan()->status(), ScanStatus::complete);
        QVERIFY(model->header()->overview());
        QCOMPARE(model->header()->restored(), restored);
        QVERIFY(!model->scan()->errorMessage());
        QTRY_VERIFY(model->map()->level() && !model->map()->loadingLevel());
        // From the start form: no results come back.
        model->newScan();
        m_engine->runGate = std::make_shared<FakeEngine::Gate>();
        m_engine->cancelled = false;
        model->startScan();
        m_engine->runGate->entered.acquire();
        model->cancel();
        m_engine->runGate->release.release();
        QTRY_COMPARE(model->scan()->status(), ScanStatus::idle);
        barrier(*model);
        QCOMPARE(model->scan()->status(), ScanStatus::idle);
        QVERIFY(!model->header()->overview());
    }
};

QTEST_GUILESS_MAIN(DiskSpaceModelTest)
#include "tst_diskspace_model.moc"
