// Click to map on the disk-space screen: the time from "Scan Folders" to the
// first level on the map (scan, open, overview, children answer), then the
// time to open the largest folder of that level, through the real model;
// the shortest and the median of the runs.
//   kelvaro_bench_diskspace <folder> [runs]
#include "diskspaceviewmodel.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>

using namespace kelvaro::app;

namespace {

// Runs the event loop until `done` holds; false after 10 minutes.
bool waitFor(const std::function<bool()>& done) {
    QElapsedTimer guard;
    guard.start();
    while (!done()) {
        if (guard.elapsed() > 600000) return false;
        QEventLoop loop;
        QTimer::singleShot(1, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    // Results, history and settings go to a scratch home, never the user's.
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CACHE_HOME", (home.path() + QStringLiteral("/cache")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", (home.path() + QStringLiteral("/data")).toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/config")).toLocal8Bit());
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: kelvaro_bench_diskspace <folder> [runs]\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
    QList<qint64> toMap, toFolder;
    for (int run = 0; run < runs; ++run) {
        DiskSpaceViewModel model;
        model.setFolders({folder});
        QElapsedTimer clock;
        clock.start();
        model.startScan();
        if (!waitFor([&] {
                return model.scan()->status() != ScanStatus::scanning && model.map()->level() &&
                       !model.map()->loadingLevel();
            }))
            return 1;
        toMap << clock.elapsed();
        std::optional<SpaceNode> largest;
        for (const SpaceGroup& g : model.map()->level()->groups)
            for (const SpaceNode& n : g.items)
                if (n.kind == SpaceNodeKind::dir && (!largest || n.bytes > largest->bytes)) largest = n;
        if (!largest) continue;
        clock.restart();
        model.open(largest->id);
        if (!waitFor([&] { return !model.map()->loadingLevel() && model.map()->level()->node.id == largest->id; }))
            return 1;
        toFolder << clock.elapsed();
    }
    std::sort(toMap.begin(), toMap.end());
    std::sort(toFolder.begin(), toFolder.end());
    std::printf("click to map: min %lld ms, median %lld ms (of %lld runs)\n", toMap.first(), toMap.at(toMap.size() / 2),
                qint64(toMap.size()));
    if (!toFolder.isEmpty())
        std::printf("open largest folder: min %lld ms, median %lld ms\n", toFolder.first(),
                    toFolder.at(toFolder.size() / 2));
    return 0;
}
