// The duplicate models at scale: a tree with many duplicate groups and
// identical folder sets is scanned once by the real engine, then the real
// models are driven on the main thread while a 10 ms heartbeat records the
// longest time the main thread was busy. Prints a markdown table, then for
// each step that stalled 20 ms or more the main thread's stacks sampled
// during its longest stall.
//
//   kelvaro_bench_duplicates [--groups N] [--sets N] [--data DIR]
//
// HOME and the XDG folders point into the data folder, so the results file,
// the settings and the Trash are the benchmark's own.
#include "futurewatch.h"
#include "duplicatescanviewmodel.h"
#include "folderfindingsmodel.h"
#include "folderselection.h"
#include "valuelistmodel.h"
#include "userdefaults.h"
#include "stallsampler.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <optional>
#include <utility>

using namespace kelvaro::app;

namespace {

void writeFile(const QByteArray& path, const QByteArray& content) {
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return;
    if (::write(fd, content.constData(), size_t(content.size())) != content.size()) std::perror("write");
    ::close(fd);
}

// `groups` pairs of equal files, the two copies in folders that never hold
// the same mix (so they form no identical folders), and `sets` sets of four
// identical folders of two files each.
void buildTree(const QString& root, int groups, int sets) {
    const QByteArray base = QFile::encodeName(root);
    for (int b = 0; b < 100; ++b) {
        QDir().mkpath(root + QStringLiteral("/files/a%1").arg(b));
        QDir().mkpath(root + QStringLiteral("/files/b%1").arg(b));
    }
    for (int g = 0; g < groups; ++g) {
        const QByteArray content = "group " + QByteArray::number(g) + QByteArray(40, '.') + '\n';
        writeFile(base + "/files/a" + QByteArray::number(g % 100) + "/f" + QByteArray::number(g), content);
        writeFile(
            base + "/files/b" + QByteArray::number((g / 100 + g * 7) % 100) + "/f" + QByteArray::number(g) + ".copy",
            content);
    }
    for (int s = 0; s < sets; ++s) {
        for (int c = 1; c <= 4; ++c) {
            const QString folder = root + QStringLiteral("/sets/s%1/copy%2").arg(s).arg(c);
            QDir().mkpath(folder);
            const QByteArray f = QFile::encodeName(folder);
            writeFile(f + "/one.txt", "set " + QByteArray::number(s) + " first" + QByteArray(60, '-'));
            writeFile(f + "/two.txt", "set " + QByteArray::number(s) + " second" + QByteArray(60, '+'));
        }
    }
}

// The stall sampler of every step; made once the application exists.
bench::StallSampler* g_sampler = nullptr;
// The stalls worth a look, with their stacks, printed after the table.
QList<QPair<QString, bench::StallSampler::Stall>> g_details;
constexpr double kDetailMs = 20;

// Runs the event loop until `done` holds, asleep while no event comes. The
// timed processEvents() does not wait for events at all: the loops that
// used it spun the main thread against the workers they waited for. Every
// change `done` reads is made by an event of this thread, and a 50 ms timer
// wakes the wait in any case, so no change goes unseen.
void waitUntil(const std::function<bool()>& done) {
    QTimer wake;
    wake.start(50);
    while (!done()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// A step's time, its longest stall with the part of it the main thread
// spent waiting for a processor, and its longest stall less that wait.
struct Stalls {
    double longest = 0;
    double waited = 0;
    double own = 0;
};
struct Row {
    QString step;
    double ms;
    Stalls stalls;
};

// Ends the sampler's step; its longest stalls are kept for the details
// when they are long enough to be worth a look.
Stalls stallOf(const QString& step) {
    const bench::StallSampler::Step s = g_sampler->stop();
    if (s.longest.wallMs >= kDetailMs) g_details.append({step, s.longest});
    if (s.longestOwn.ownMs >= kDetailMs && s.longestOwn.startMs != s.longest.startMs)
        g_details.append({step, s.longestOwn});
    return {s.longest.wallMs, s.longest.runQueueMs, s.longestOwn.ownMs};
}

// Runs `action`, then the event loop until `done` holds; the time taken and
// the longest stall meanwhile.
Row measure(const QString& step, const std::function<void()>& action, const std::function<bool()>& done) {
    g_sampler->start();
    QElapsedTimer clock;
    clock.start();
    action();
    waitUntil(done);
    const double ms = double(clock.nsecsElapsed()) / 1e6;
    return {step, ms, stallOf(step)};
}

// What the review sheet's bindings read of a Select All: the plan (its
// figures and the folders the copies go from) and the counts.
void readPlanBindings(const CopySelection& selection) {
    for (const char* name : {"plan", "selectedCount", "selectedBytes", "hasBulk", "handPickedCount", "planLoading"})
        (void)selection.property(name);
    (void)selection.property("plan").value<DeletePlanFace>().locations.size();
}

// What the folder screen's bindings read after a change of the selection:
// the selection bar's figures (each binding reads a fresh copy of the
// selection, as QML does), the page's tick box and each row's tick.
void readSelectionBindings(const FolderFindingsModel& findings) {
    const TickedFolders& ticked = *findings.ticked();
    (void)ticked.property("outermostCount");
    (void)ticked.property("figures");
    (void)ticked.property("selection").value<FolderSelection>().count();
    (void)ticked.property("pageFullySelected");
    ValueListModel* rows = findings.sets()->rowsModel();
    const int tick = rows->role("tickState");
    for (int r = 0; r < rows->rowCount(); ++r) (void)rows->data(rows->index(r), tick);
}

}  // namespace

void print(const Row& r) {
    std::printf("| %s | %.0f | %.0f | %.0f | %.0f |\n", qPrintable(r.step), r.ms, r.stalls.longest, r.stalls.waited,
                r.stalls.own);
}

int main(int argc, char** argv) {
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    int groups = 100000;
    int sets = 2000;
    QString data;
    for (int i = 1; i + 1 < argc; i += 2) {
        const QByteArray a = argv[i];
        if (a == "--groups") groups = std::atoi(argv[i + 1]);
        else if (a == "--sets") sets = std::atoi(argv[i + 1]);
        else if (a == "--data") data = QString::fromLocal8Bit(argv[i + 1]);
    }
    QTemporaryDir scratch;
    const QString home = data.isEmpty() ? scratch.path() : data;
    for (const char* v : {"HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME"}) {
        const QString path = home + QStringLiteral("/home/") + QString::fromLatin1(v);
        QDir().mkpath(path);
        ::setenv(v, QFile::encodeName(path).constData(), 1);
    }
    QCoreApplication app(argc, argv);
    bench::StallSampler sampler;
    g_sampler = &sampler;
    orvia::UserDefaults::standard().setStorageFile(home + QStringLiteral("/home/settings.json"));

    const QString root = home + QStringLiteral("/tree");
    QElapsedTimer clock;
    clock.start();
    if (!QDir(root).exists()) buildTree(root, groups, sets);
    std::printf("tree built in %.1f s\n", double(clock.elapsed()) / 1000);

    DuplicateScanViewModel model(std::make_shared<ScanResults>(), realEngine(), std::uint64_t(0));
    model.setup()->setFolders({root});
    model.setup()->setMinSize(1);
    model.setup()->setAnalyzeDirs(true);
    clock.restart();
    QList<Row> rows;
    bool scanned = false;
    orvia::withResult(model.startScan(), &model, [&] { scanned = true; });
    waitUntil([&] { return scanned; });
    if (model.status() != ScanStatus::complete || !model.overview()) return 1;
    std::printf("scan: %.1f s, %llu duplicate groups, %llu identical folder sets\n", double(clock.elapsed()) / 1000,
                static_cast<unsigned long long>(model.overview()->duplicateGroups),
                static_cast<unsigned long long>(model.overview()->identicalSets));

    std::printf(
        "\n| step | ms | longest main-thread stall, ms | of it waiting for a processor, ms | longest stall less "
        "that wait, ms |\n|---|---:|---:|---:|---:|\n");
    int pageQueries = 0;
    QObject::connect(model.pages(), &GroupPages::rowsChanged, [&] { ++pageQueries; });
    auto pageArrives = [&](int before) {
        return [&, before] { return pageQueries > before && !model.pages()->loadingPage(); };
    };
    print(rows.emplace_back(measure(
        QStringLiteral("first page (reload)"), [&] { model.pages()->reload(false); }, pageArrives(pageQueries))));
    print(rows.emplace_back(measure(
        QStringLiteral("page flip"), [&] { model.pages()->nextPage(); }, pageArrives(pageQueries))));
    print(rows.emplace_back(measure(
        QStringLiteral("typed filter, 3 keys (0.2 s pause included)"),
        [&] {
            for (const char* t : {"f", "f1", "f12"}) model.pages()->filters()->setFilterText(QString::fromLatin1(t));
        },
        pageArrives(pageQueries))));
    model.pages()->filters()->setFilterText(QString());
    int facets = 0;
    QObject::connect(model.browser(), &FacetBrowser::facetsChanged, [&] { ++facets; });
    print(rows.emplace_back(measure(
        QStringLiteral("facets by type"), [&] { model.browser()->setFacetBy(FacetBy::type); },
        [&] { return facets > 0; })));
    int trees = 0;
    QObject::connect(model.browser(), &FacetBrowser::treeChanged, [&] { ++trees; });
    waitUntil([&] { return !model.browser()->treeChildren().value(QString()).isEmpty(); });
    const QString top = model.browser()->treeChildren().value(QString()).front().key;
    print(rows.emplace_back(measure(
        QStringLiteral("tree: open a folder"), [&] { model.browser()->toggleExpanded(top); },
        [&] { return model.browser()->treeChildren().contains(top); })));
    // The selection bar and the toolbar follow each change of the selection.
    CopySelection* selection = model.selection();
    const QMetaObject::Connection planBindings = QObject::connect(
        selection, &CopySelection::selectionStateChanged, selection, [selection] { readPlanBindings(*selection); });
    print(rows.emplace_back(measure(
        QStringLiteral("Select All with plan"), [&] { selection->selectAllDuplicates(); },
        [&] { return selection->plan().has_value() && !selection->planLoading(); })));
    // The review sheet as it opens: the plan, the counts and where the
    // copies go from.
    print(rows.emplace_back(measure(
        QStringLiteral("review sheet of Select All: plan and counts read"), [&] { readPlanBindings(*selection); },
        [] { return true; })));
    selection->clearSelection();
    QObject::disconnect(planBindings);

    FolderFindingsModel* findings = model.folderFindings();
    waitUntil([&] { return !findings->loading() && !findings->sets()->rows().isEmpty(); });
    // The selection bar, the page's tick box and every row's tick follow
    // each change of the folder selection.
    QObject::connect(findings->ticked(), &TickedFolders::selectionChanged, findings,
                     [findings] { readSelectionBindings(*findings); });
    g_sampler->start();
    clock.restart();
    int pages = 0;
    double longestPage = 0;
    while (findings->ticked()->selection().count() < 5000) {
        QElapsedTimer one;
        one.start();
        bool ticked = false;
        orvia::withResult(findings->ticked()->selectDuplicatesOnPage(), findings, [&] { ticked = true; });
        waitUntil([&] { return ticked; });
        longestPage = std::max(longestPage, double(one.nsecsElapsed()) / 1e6);
        ++pages;
        const int page = findings->setsPage();
        if (page + 1 >= (findings->sets()->total() + 99) / 100 || pages >= (findings->sets()->total() + 99) / 100)
            break;
        findings->nextPage();
        // The next page is asked for after the model's short pause: wait
        // until it is shown, not only until the request is made.
        QElapsedTimer wait;
        wait.start();
        waitUntil([&] { return (findings->setsPage() != page && !findings->loading()) || wait.elapsed() >= 30000; });
        if (findings->setsPage() == page) break;  // no further page: the ticks would only repeat
    }
    const QString ticking = QStringLiteral("tick sets page after page: %1 pages, %2 folders")
                                .arg(pages)
                                .arg(findings->ticked()->selection().count());
    const double tickingMs = double(clock.nsecsElapsed()) / 1e6;
    print(rows.emplace_back(Row{ticking, tickingMs, stallOf(ticking)}));
    // One set ticked by hand at that size: unticked, then ticked again.
    if (!findings->sets()->rows().isEmpty()) {
        const IdenticalSet set = findings->sets()->rows().front();
        for (int twice = 0; twice < 2; ++twice) {
            bool toggled = false;
            const bool ticking = rowState(set, findings->sets()->copies(set), findings->ticked()->selection()) ==
                                 RowState::none;
            print(rows.emplace_back(measure(
                QStringLiteral("%1 one set at %2 folders")
                    .arg(ticking ? QStringLiteral("tick") : QStringLiteral("untick"))
                    .arg(findings->ticked()->selection().count()),
                [&] { orvia::withResult(findings->ticked()->toggle(set), findings, [&] { toggled = true; }); },
                [&] { return toggled; })));
        }
    }
    const int ticked = findings->ticked()->selection().count();
    print(rows.emplace_back(measure(
        QStringLiteral("review of %1 folders: check, folders, bytes, locations").arg(ticked),
        [&] {
            findings->ticked()->canReview();
            readSelectionBindings(*findings);
            (void)findings->ticked()->locationsModel()->rowCount();
        },
        [] { return true; })));
    // The delete, to the benchmark's own Trash, with its progress shown.
    int progressShown = 0;
    std::uint64_t progressDone = 0;
    QObject::connect(findings->ticked()->run(), &DeleteRun::progressChanged, findings, [&] {
        (void)findings->ticked()->run()->progressFace();
        const std::optional<DeleteProgress> removing = findings->ticked()->run()->progress();
        if (!removing) return;
        ++progressShown;
        progressDone = removing->done;
    });
    // Up to its report, then what follows it (the results brought up to
    // date, a new scan when the engine asks for one), each with its stall.
    bool deleted = false;
    bool reported = false;
    const QMetaObject::Connection reportShown = QObject::connect(findings->ticked()->run(), &DeleteRun::reportChanged,
                                                                 findings, [&] { reported = true; });
    const Row del = measure(
        QStringLiteral("delete %1 folders to the Trash, with progress").arg(ticked),
        [&] { orvia::withResult(findings->ticked()->deleteSelected(false), findings, [&] { deleted = true; }); },
        [&] { return reported; });
    QObject::disconnect(reportShown);
    const std::optional<DeleteReport> report = findings->ticked()->run()->report();
    print(rows.emplace_back(Row{del.step + QStringLiteral(" (%1 moved, %2 failed; progress shown %3 times, last at %4)")
                                               .arg(report ? report->deleted : 0)
                                               .arg(report ? report->failedCount : 0)
                                               .arg(progressShown)
                                               .arg(progressDone),
                                del.ms, del.stalls}));
    print(rows.emplace_back(measure(
        QStringLiteral("after the delete's report: results brought up to date%1")
            .arg(report && report->needsRescan ? QStringLiteral(" (a new scan)") : QString()),
        [] {}, [&] { return deleted; })));

    std::printf("| longest single page of ticks | %.0f | | | |\n", longestPage);
    for (const auto& [step, stall] : g_details) bench::printStall(step, stall);
    return 0;
}
