// The duplicate scan model's test fixture: a fake engine and fake results
// that answer pages, facets, plans and removals, and the model over them.
#pragma once

#include "duplicatefixtures.h"
#include "duplicatescanviewmodel.h"
#include "fakeengine.h"
#include "foldertexts.h"
#include "pathkey.h"
#include "protectedfolders.h"
#include "resultssession.h"
#include "storelocations.h"
#include "testhome.h"
#include "userdefaults.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QPointer>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <pwd.h>
#include <unistd.h>

using namespace kelvaro::app;
using namespace kelvaro::app::test;

namespace {

// The four call names the fake results log and answer by; tests count and read these calls through
// callCount and callTexts, and kRows is also the key the rows answer function is stored under.
const QString kRows = QStringLiteral("group_rows");
const QString kFacets = QStringLiteral("facet_query");
const QString kPlan = QStringLiteral("plan_preview");
const QString kDelete = QStringLiteral("delete_selection");

// Answer for scan_overview: the given roots plus fixed scan counts; `dirs` fills has_directories
// and `sets` and `reclaimable` fill the identical-set fields, so Fixture(true, 2) reports folder
// results with two sets.
inline QByteArray overviewJson(const QStringList& roots, bool dirs = false, int sets = 0,
                               std::uint64_t reclaimable = 0) {
    return "{\"roots\":" + jsonList(roots) +
           ",\"generated_at\":1000,\"files_scanned\":3,\"bytes_scanned\":30,\"duplicate_groups\":1,"
           "\"duplicate_files\":2,\"space_savings\":10,\"scan_time_ns\":5,\"excluded_entries\":0,\"failed_paths\":0,"
           "\"has_directories\":" +
           (dirs ? "true" : "false") + ",\"identical_sets\":" + QByteArray::number(sets) +
           ",\"reclaimable\":" + QByteArray::number(qulonglong(reclaimable)) + "}";
}

// Group i: two copies /g/<i>/a (the keeper) and /g/<i>/b, the second a
// target of the bulk rule when the query has one; `bLinked`: b's file keeps
// another name.
inline QByteArray groupJson(int i, bool bulk, std::uint64_t size = 1000, bool bLinked = false) {
    // Paths come from the group number, so group 5 lists /g/5/a and /g/5/b and rows served from
    // any offset stay distinct; only b is ever a target, and `bulk` echoes whether the query
    // carried a bulk rule.
    const QString base = QStringLiteral("/g/%1/").arg(i);
    return "{\"hash\":\"h" + QByteArray::number(i) + "\",\"count\":2,\"size\":" + QByteArray::number(size) +
           ",\"savings\":" + QByteArray::number(size) + ",\"files\":" + jsonList({base + u'a', base + u'b'}) +
           ",\"mtimes\":[0,0],\"keeper\":" + jsonText(base + u'a') +
           ",\"locked\":[false,false],\"targets\":[false,true],\"linked\":[false," + (bLinked ? "true" : "false") +
           "],\"bulk\":" + (bulk ? "true" : "false") + "}";
}

// The same preview for every query: three groups, three files and 3000 bytes, which matches the
// default three groups of 1000 bytes with one target each.
const QByteArray kPlanAnswer =
    R"({"groups":3,"files":3,"bytes":3000,"locked":0,"untouched":0,"from":{"facets":[],"total":0}})";

// The test program's own settings file, opened once; every test starts with
// it emptied and without saved results.
class ScanStores {
public:
    // Points the shared defaults at a file inside the temporary folder, so tests write their
    // settings there; needed before anything reads defaults.
    void open() const {
        orvia::UserDefaults::standard().setStorageFile(m_dir.filePath(QStringLiteral("defaults.json")));
    }
    // Removes every key one by one, then the saved results store and its bookmarks file, so
    // nothing from an earlier test can be restored.
    void clear() const {
        for (const QString& key : orvia::UserDefaults::standard().keys()) orvia::UserDefaults::standard().remove(key);
        QFile::remove(resultsStorePath());
        QFile::remove(bookmarksPath(resultsStorePath()));
    }

private:
    // QTemporaryDir deletes the folder, and the settings file in it, when this object is
    // destroyed.
    QTemporaryDir m_dir{orvia::test::folderTemplate()};
};

// Members are built in declaration order: `fake` exists before `results` takes it, and `model` is
// made last, in the constructor, once every answer is in place.
struct Fixture {
    FakeEngine engine;
    FakeResults fake;
    std::shared_ptr<ScanResults> results = std::make_shared<ScanResults>(fake);
    // Shared with the answer functions, so a test can change later answers: storing 250 in
    // `groups` makes every following page report a total of 250.
    std::shared_ptr<std::atomic<int>> groups = std::make_shared<std::atomic<int>>(3);
    std::shared_ptr<std::atomic<std::uint64_t>> groupSize = std::make_shared<std::atomic<std::uint64_t>>(1000);
    std::shared_ptr<std::atomic<bool>> bLinked = std::make_shared<std::atomic<bool>>(false);
    std::unique_ptr<DuplicateScanViewModel> model;

    explicit Fixture(bool dirs = false, int sets = 0) {
        fake.answers.insert(QStringLiteral("scan_overview"), overviewJson({"/data"}, dirs, sets));
        auto total = groups;
        auto size = groupSize;
        auto linked = bLinked;
        // Captures the shared pointers rather than the Fixture, and reads the query's bulk key on
        // each call, so a page asked with a bulk rule marks every one of its groups bulk.
        fake.answerFns.insert(kRows, [total, size, linked](const QByteArray& text) {
            const QJsonObject q = queryOf(text);
            const bool bulk = q.contains(QStringLiteral("bulk"));
            return pagedAnswer(
                total, [bulk, size, linked](int i) { return groupJson(i, bulk, size->load(), linked->load()); })(text);
        });
        // Location facets sit under the query's `under` filter, or /data without one: under
        // /data/x gives keys /data/x and /data/x/x; any other `by` gets a fixed list of an empty
        // key and jpg.
        fake.answerFns.insert(kFacets, [](const QByteArray& text) {
            const QJsonObject q = queryOf(text);
            const QString under = q["filters"].toObject()["under"].toString();
            if (q["by"].toString() == QLatin1String("location")) {
                const QString base = under.isEmpty() ? QStringLiteral("/data") : under;
                return QByteArray("{\"base\":") + jsonText(base) + ",\"facets\":[{\"key\":" + jsonText(base) +
                       ",\"count\":1,\"bytes\":1},{\"key\":" + jsonText(base + "/x") +
                       ",\"count\":2,\"bytes\":20}],\"total\":2}";
            }
            return QByteArray(
                R"({"facets":[{"key":"","count":1,"bytes":5},{"key":"jpg","count":2,"bytes":9}],"total":2})");
        });
        fake.answers.insert(kPlan, kPlanAnswer);
        // Set and overlap queries answer empty pages with a total of 0.
        fake.answers.insert(QStringLiteral("removed_status"), R"({"count":4,"needs_rescan":false})");
        fake.answers.insert(QStringLiteral("set_query"), pageJson({}, 0));
        fake.answers.insert(QStringLiteral("overlap_query"), pageJson({}, 0));
        model = std::make_unique<DuplicateScanViewModel>(results, engine, std::uint64_t(0));
        // The one scanned folder matches the root the overview answer reports.
        model->setup()->setFolders({QStringLiteral("/data")});
    }

    // A finished scan with its first page, facets and tree in.
    void scanned() {
        KV_AWAIT(model->startScan());
        QCOMPARE(model->status(), ScanStatus::complete);
        // The first page is expected to hold at most 100 rows: 3 rows with the default groups, 100
        // once groups is 250.
        QTRY_VERIFY(!model->pages()->loadingPage() && model->pages()->rows().size() == std::min(groups->load(), 100));
    }
};

// A helper's failed check ends the test as well.
#define KV_SCANNED(fixture)                     \
    do {                                        \
        (fixture).scanned();                    \
        if (QTest::currentTestFailed()) return; \
    } while (false)

}  // namespace
