// Opening a map level: the disk-space screen in a window over the real
// engine, a tree of at least 100,000 files scanned once, then a click on the
// largest folder drawn on the map, timed from the click to the first frame
// that shows that folder's level, with the longest main-thread stall in
// that time and in the half second after it (the lists beside the map load
// then). Back returns to the top between runs; it is timed the same way.
// The figures are split where the time goes: the engine's answer (query and
// decode, off the main thread), the main thread until the map has its
// shapes, the picture, and the frame.
//
//   kelvaro_bench_maplevel --folder DIR [--runs N] [--size WxH]
//
// Run it under Xvfb (bench/run does). HOME and the XDG folders point into a
// temporary folder: the results file, the settings and the history are the
// benchmark's own.
#include "diskspaceviewmodel.h"
#include "spacemapcanvas.h"
#include "stallsampler.h"
#include "userdefaults.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMouseEvent>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSurfaceFormat>
#include <QTemporaryDir>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>

Q_IMPORT_QML_PLUGIN(Kelvaro_ShellPlugin)

using namespace kelvaro::app;

namespace {

// Runs the event loop until `done` holds or `limitMs` passes; false then.
bool waitUntil(const std::function<bool()>& done, qint64 limitMs = 600000) {
    QElapsedTimer guard;
    guard.start();
    QTimer wake;
    wake.start(20);
    while (!done()) {
        if (guard.elapsed() > limitMs) return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

QString loadAverage() {
    QFile f(QStringLiteral("/proc/loadavg"));
    if (!f.open(QIODevice::ReadOnly)) return QStringLiteral("?");
    return QString::fromLatin1(f.readAll()).section(u' ', 0, 2);
}

// One opening's figures, in milliseconds from the click.
struct Opening {
    double answered = 0;    // the level answer applied (query and decode)
    double shaped = 0;      // the map's shapes made for it
    double painted = 0;     // its picture ready
    double drawn = 0;       // the first frame after that swapped
    double stall = 0;       // longest main-thread stall, click to drawn
    double stallAfter = 0;  // longest, click to half a second after drawn
    bench::StallSampler::Stall longest;
};

// A point of the canvas whose topmost shape is a folder at the top level,
// the largest such folder first, and that folder's key.
std::optional<std::pair<QPointF, QString>> largestFolderPoint(orvia::SpaceMapCanvas& canvas) {
    const auto& shapes = canvas.shapes();
    std::vector<size_t> folders;
    for (size_t i = 0; i < shapes.size(); ++i)
        if (shapes[i].depth == 0 && shapes[i].kind == orvia::spacemap::TargetKind::Node && shapes[i].hasChildren)
            folders.push_back(i);
    std::stable_sort(folders.begin(), folders.end(),
                     [&](size_t a, size_t b) { return shapes[a].size > shapes[b].size; });
    for (size_t i : folders) {
        const orvia::spacemap::Geometry& g = shapes[i].geometry;
        // Inside the folder, clear of what is drawn inside it: near its top
        // edge (where the layouts leave room for its caption) or its sides.
        const double r = g.radius;
        const QPointF c = g.isCircle() ? QPointF(g.center.x, g.center.y)
                                       : QPointF(g.rect.x() + g.rect.width() / 2, g.rect.y() + g.rect.height() / 2);
        const QList<QPointF> tries =
            g.isCircle()
                ? QList<QPointF>{{c.x(), c.y() - 0.93 * r}, {c.x() - 0.93 * r, c.y()}, {c.x() + 0.93 * r, c.y()}}
                : QList<QPointF>{{g.rect.x() + 4, g.rect.y() + 8}, {g.rect.x() + 2, c.y()}};
        for (const QPointF& p : tries)
            if (canvas.shapeAt(p.x(), p.y()) == int(i)) return std::make_pair(p, shapes[i].id);
    }
    return std::nullopt;
}

// The map's canvas among the item's visual children.
orvia::SpaceMapCanvas* findCanvas(QQuickItem* item) {
    if (auto* canvas = qobject_cast<orvia::SpaceMapCanvas*>(item)) return canvas;
    for (QQuickItem* child : item->childItems())
        if (auto* canvas = findCanvas(child)) return canvas;
    return nullptr;
}

void click(QQuickWindow& window, QQuickItem& item, QPointF at) {
    const QPointF scene = item.mapToScene(at);
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, scene, scene, window.mapToGlobal(scene), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&window, &event);
    }
}

double median(QList<double> v) {
    std::sort(v.begin(), v.end());
    return v.isEmpty() ? 0 : v.at(v.size() / 2);
}

}  // namespace

int main(int argc, char** argv) {
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    QString folder;
    int runs = 7;
    QSize size(1400, 900);
    for (int i = 1; i + 1 < argc; i += 2) {
        const QByteArray a = argv[i];
        if (a == "--folder") folder = QString::fromLocal8Bit(argv[i + 1]);
        else if (a == "--runs") runs = std::max(1, std::atoi(argv[i + 1]));
        else if (a == "--size") {
            const QList<QByteArray> wh = QByteArray(argv[i + 1]).split('x');
            if (wh.size() == 2) size = QSize(wh[0].toInt(), wh[1].toInt());
        }
    }
    if (folder.isEmpty()) {
        std::fprintf(stderr, "usage: kelvaro_bench_maplevel --folder DIR [--runs N] [--size WxH]\n");
        return 2;
    }
    QTemporaryDir scratch;
    for (const char* v : {"HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME"}) {
        const QString path = scratch.path() + u'/' + QString::fromLatin1(v);
        QDir().mkpath(path);
        ::setenv(v, QFile::encodeName(path).constData(), 1);
    }
    // Frames come as fast as the renderer goes.
    QSurfaceFormat format = QSurfaceFormat::defaultFormat();
    format.setSwapInterval(0);
    QSurfaceFormat::setDefaultFormat(format);
    QApplication app(argc, argv);
    orvia::UserDefaults::standard().setStorageFile(scratch.path() + QStringLiteral("/settings.json"));
    orvia::UserDefaults::standard().setValue(QStringLiteral("spaceGroupBy"), QStringLiteral("folder"));
    orvia::UserDefaults::standard().setValue(QStringLiteral("spaceMapStyle"), QStringLiteral("bubbles"));
    bench::StallSampler sampler;

    DiskSpaceViewModel model;
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent frame(&engine);
    frame.setData("import Kelvaro.Shell\nSchemeWindow {}", QUrl());
    std::unique_ptr<QQuickWindow> window(
        qobject_cast<QQuickWindow*>(frame.createWithInitialProperties({{QStringLiteral("scheme"), "dark"}})));
    QQmlComponent screen(&engine);
    screen.setData("import Kelvaro.Diskspace\nDiskSpaceView {}", QUrl());
    std::unique_ptr<QQuickItem> view(qobject_cast<QQuickItem*>(
        screen.createWithInitialProperties({{QStringLiteral("viewModel"), QVariant::fromValue(&model)}})));
    if (!window || !view) {
        std::fprintf(stderr, "%s%s\n", qPrintable(frame.errorString()), qPrintable(screen.errorString()));
        return 1;
    }
    view->setParentItem(window->contentItem());
    view->setSize(size);
    window->resize(size);
    window->show();

    QElapsedTimer clock;
    clock.start();
    model.setFolders({folder});
    model.startScan();
    auto settled = [&] {
        return model.scan()->status() != ScanStatus::scanning && model.map()->hasLevel() &&
               !model.map()->loadingLevel() && model.sectionsLoaded();
    };
    if (!waitUntil(settled) || model.scan()->status() != ScanStatus::complete) {
        std::fprintf(stderr, "maplevel: the scan of %s did not complete\n", qPrintable(folder));
        return 1;
    }
    const SpaceOverview overview = *model.header()->overview();
    std::printf("scanned %s: %llu files, %llu folders in %.1f s\n", qPrintable(folder),
                static_cast<unsigned long long>(overview.files), static_cast<unsigned long long>(overview.dirs),
                clock.elapsed() / 1000.0);

    auto* canvas = findCanvas(view.get());
    if (!canvas) {
        std::fprintf(stderr, "maplevel: the screen shows no map\n");
        return 1;
    }
    // The moments of one opening, from the click.
    QElapsedTimer since;
    double answered = -1, shaped = -1, painted = -1, drawn = -1;
    // The folder whose level is awaited (none: any level, as Back gives).
    std::optional<std::uint64_t> wanted;
    QObject::connect(model.map(), &SpaceMapView::levelChanged, [&] {
        if (since.isValid() && answered < 0 && model.map()->level() &&
            (!wanted || model.map()->level()->node.id == wanted))
            answered = since.nsecsElapsed() / 1e6;
    });
    QObject::connect(canvas, &orvia::SpaceMapCanvas::shapesChanged, [&] {
        if (answered >= 0 && shaped < 0) shaped = since.nsecsElapsed() / 1e6;
    });
    QObject::connect(canvas, &orvia::SpaceMapCanvas::painted, [&] {
        if (shaped >= 0 && painted < 0 && !canvas->paintPending()) painted = since.nsecsElapsed() / 1e6;
    });
    QObject::connect(window.get(), &QQuickWindow::frameSwapped, [&] {
        if (painted >= 0 && drawn < 0) drawn = since.nsecsElapsed() / 1e6;
    });
    auto idle = [&] { return settled() && !canvas->paintPending() && canvas->paintCount() > 0; };
    // Clicks a point of the map, or runs `step`, and times the level `target`
    // until it is drawn.
    auto open = [&](const std::function<void()>& step, std::optional<std::uint64_t> target) -> std::optional<Opening> {
        waitUntil(idle);
        waitUntil([] { return false; }, 300);  // the lists of the level before
        answered = shaped = painted = drawn = -1;
        wanted = target;
        sampler.start();
        since.restart();
        step();
        if (!waitUntil([&] { return drawn >= 0; }, 120000)) return std::nullopt;
        const bench::StallSampler::Step toDrawn = sampler.stop();
        sampler.start();
        waitUntil([] { return false; }, 500);
        const bench::StallSampler::Step after = sampler.stop();
        return Opening{answered,
                       shaped,
                       painted,
                       drawn,
                       toDrawn.longest.wallMs,
                       std::max(toDrawn.longest.wallMs, after.longest.wallMs),
                       after.longest.wallMs > toDrawn.longest.wallMs ? after.longest : toDrawn.longest};
    };

    QList<Opening> opens, backs;
    QString opened;
    const QString loadBefore = loadAverage();
    for (int run = 0; run < runs; ++run) {
        waitUntil(idle);
        const auto target = largestFolderPoint(*canvas);
        if (!target) {
            std::fprintf(stderr, "maplevel: no folder to click on the map\n");
            return 1;
        }
        const SpaceNode* node = model.map()->mapNode(target->second);
        if (!node || !node->id) {
            std::fprintf(stderr, "maplevel: the map's folder %s is not in the level\n", qPrintable(target->second));
            return 1;
        }
        opened = node->path;
        const auto o = open([&] { click(*window, *canvas, target->first); }, node->id);
        if (!o) {
            std::fprintf(stderr, "maplevel: the level of %s was not drawn\n", qPrintable(opened));
            return 1;
        }
        opens << *o;
        const auto b = open([&] { model.goBack(); }, std::nullopt);
        if (!b) {
            std::fprintf(stderr, "maplevel: the level before %s was not drawn again\n", qPrintable(opened));
            return 1;
        }
        backs << *b;
    }
    const QString loadAfter = loadAverage();

    std::printf("\nopening a map level: %s (%d runs, window %dx%d, load average %s before, %s after)\n",
                qPrintable(opened), runs, size.width(), size.height(), qPrintable(loadBefore), qPrintable(loadAfter));
    std::printf(
        "\n| step | answer | shapes | picture | click to drawn | longest stall to drawn | longest stall, "
        "and 0.5 s after |\n|---|---:|---:|---:|---:|---:|---:|\n");
    auto row = [](const char* name, const QList<Opening>& list) {
        QList<double> a, s, p, d, st, sa;
        for (const Opening& o : list) {
            a << o.answered;
            s << o.shaped;
            p << o.painted;
            d << o.drawn;
            st << o.stall;
            sa << o.stallAfter;
        }
        std::printf("| %s, median | %.0f | %.0f | %.0f | %.0f | %.0f | %.0f |\n", name, median(a), median(s), median(p),
                    median(d), median(st), median(sa));
        std::printf("| %s, worst | %.0f | %.0f | %.0f | %.0f | %.0f | %.0f |\n", name,
                    *std::max_element(a.begin(), a.end()), *std::max_element(s.begin(), s.end()),
                    *std::max_element(p.begin(), p.end()), *std::max_element(d.begin(), d.end()),
                    *std::max_element(st.begin(), st.end()), *std::max_element(sa.begin(), sa.end()));
    };
    row("open the largest folder", opens);
    row("back to the top", backs);
    std::printf(
        "\n(milliseconds from the click: the level's answer applied, the map's shapes made, its picture "
        "ready, the first frame after it swapped)\n");
    const auto worst = std::max_element(opens.begin(), opens.end(),
                                        [](const Opening& a, const Opening& b) { return a.stallAfter < b.stallAfter; });
    if (worst->stallAfter >= 50) bench::printStall(QStringLiteral("open the largest folder"), worst->longest);
    return 0;
}
