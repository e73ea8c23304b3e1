// The compare screen's trees at scale: building, sorting and filtering both
// sides of a synthetic compare result, and a pane's rows after a new result
// and after a filter change. Prints a markdown table of medians.
//
//   kelvaro_bench_trees [--files N] [--folders N] [--runs N]
#include "compareresult.h"
#include "fakeengine.h"
#include "comparefoldersviewmodel.h"
#include "filetree.h"
#include "filetreemodel.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLocale>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace kelvaro::app;

namespace {

// `files` paths in `folders` folders two levels deep: top folders hold
// sub-folders; files spread evenly. Statuses: 70 % identical, 10 % each of
// the others. Names vary in case and carry some non-ASCII text.
CompareResult synthetic(int files, int folders) {
    const int tops = std::max(1, folders / 100);
    const int subs = std::max(0, folders - tops);
    QStringList dirs;
    for (int t = 0; t < tops; ++t) dirs << QStringLiteral("Project %1").arg(t);
    for (int s = 0; s < subs; ++s)
        dirs << QStringLiteral("Project %1/%2 dir_%3").arg(s % tops).arg(s % 3 ? "src" : "Résumé").arg(s);
    CompareResult r;
    for (int i = 0; i < files; ++i) {
        const QString path = dirs[i % dirs.size()] +
                             QStringLiteral("/%1file_%2.%3").arg(i % 5 ? "" : "Ünï ").arg(i).arg(i % 3 ? "txt" : "CPP");
        switch (i % 10) {
        case 7: r.modified << path; break;
        case 8: r.onlyInA << path; break;
        case 9: r.onlyInB << path; break;
        default: r.identical << path;
        }
    }
    r.summary = {r.identical.size(), r.onlyInA.size(), r.onlyInB.size(), r.modified.size()};
    r.folderA = QStringLiteral("/a");
    r.folderB = QStringLiteral("/b");
    return r;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

double timeMs(const std::function<void()>& f) {
    QElapsedTimer t;
    t.start();
    f();
    return double(t.nsecsElapsed()) / 1e6;
}

int countNodes(const QList<FileTreeNode>& nodes) {
    int n = 0;
    for (const FileTreeNode& node : nodes) n += 1 + countNodes(node.children);
    return n;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QLocale::setDefault(QLocale(QStringLiteral("en_US")));
    int files = 100000;
    int folders = 5000;
    int runs = 5;
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); i += 2) {
        if (args[i] == QLatin1String("--files")) files = args[i + 1].toInt();
        else if (args[i] == QLatin1String("--folders")) folders = args[i + 1].toInt();
        else if (args[i] == QLatin1String("--runs")) runs = args[i + 1].toInt();
    }

    const CompareResult result = synthetic(files, folders);
    const QString report = encodeCompareResult(result);
    std::vector<double> decode, buildA, buildB, sortA, filterIdentical, filterModified, paneResult, paneFilter;
    int nodesA = 0;
    for (int run = 0; run < runs; ++run) {
        decode.push_back(timeMs([&] { (void)decodeCompareResult(report); }));
        QList<FileTreeNode> a;
        buildA.push_back(timeMs([&] { a = treeNodes(result, CompareSide::A); }));
        buildB.push_back(timeMs([&] { (void)treeNodes(result, CompareSide::B); }));
        nodesA = countNodes(a);
        sortA.push_back(timeMs([&] { sortFileTree(a); }));
        filterIdentical.push_back(timeMs([&] { (void)filterFileTree(a, FileStatus::identical); }));
        filterModified.push_back(timeMs([&] { (void)filterFileTree(a, FileStatus::modified); }));
    }

    // A pane over a view model fed by an engine that answers the report at
    // once: from compare() to the pane's rows, and from a filter change to
    // the rows, with the longest time the main thread was busy meanwhile (a
    // window freezes for that long at most).
    kelvaro::app::test::FakeEngine engine;
    const QByteArray reportBytes = report.toUtf8();
    engine.report = reportBytes.constData();
    std::vector<double> stallResult, stallFilter;
    for (int run = 0; run < runs; ++run) {
        CompareFoldersViewModel vm(engine);
        vm.setFolderA(QStringLiteral("/a"));
        vm.setFolderB(QStringLiteral("/b"));
        FileTreeModel pane;
        pane.setViewModel(&vm);
        const auto measure = [&](const std::function<void()>& start, std::vector<double>& wall,
                                 std::vector<double>& stall) {
            // The rows can be shown inside `start()` itself: a job that ends
            // before its continuation is attached runs that continuation at
            // once, and a quit() before exec() is forgotten by exec(). So the
            // loop runs only while the rows have not arrived.
            QEventLoop loop;
            bool shown = false;
            const QMetaObject::Connection arrived = QObject::connect(&pane, &FileTreeModel::rowsRebuilt, &loop, [&] {
                if (pane.rowCount() == 0) return;  // not the answer yet
                shown = true;
                loop.quit();
            });
            QTimer tick;
            tick.setInterval(1);
            QElapsedTimer since;
            double longest = 0;
            QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
                longest = std::max(longest, double(since.nsecsElapsed()) / 1e6);
                since.restart();
            });
            QElapsedTimer t;
            t.start();
            since.start();
            tick.start();
            start();
            longest = std::max(longest, double(since.nsecsElapsed()) / 1e6);
            since.restart();
            if (!shown) loop.exec();
            QObject::disconnect(arrived);
            wall.push_back(double(t.nsecsElapsed()) / 1e6);
            stall.push_back(std::max(longest, double(since.nsecsElapsed()) / 1e6));
        };
        measure([&] { vm.compare(); }, paneResult, stallResult);
        measure([&] { pane.setFilter(QStringLiteral("modified")); }, paneFilter, stallFilter);
    }

    std::printf("Compare trees: %d files in %d folders (side A: %d nodes), median of %d runs, ms\n\n", files, folders,
                nodesA, runs);
    std::printf("| step | ms |\n|---|---:|\n");
    std::printf("| decode the report | %.1f |\n", median(decode));
    std::printf("| build and sort side A | %.1f |\n", median(buildA));
    std::printf("| build and sort side B | %.1f |\n", median(buildB));
    std::printf("| sort side A again | %.1f |\n", median(sortA));
    std::printf("| filter side A: identical | %.1f |\n", median(filterIdentical));
    std::printf("| filter side A: modified | %.1f |\n", median(filterModified));
    std::printf("| pane: compare() to rows shown (report decoded, tree built off the main thread) | %.1f |\n",
                median(paneResult));
    std::printf("| pane: longest main-thread stall meanwhile | %.1f |\n", median(stallResult));
    std::printf("| pane: filter change to rows shown | %.1f |\n", median(paneFilter));
    std::printf("| pane: longest main-thread stall meanwhile | %.1f |\n", median(stallFilter));
    return 0;
}
