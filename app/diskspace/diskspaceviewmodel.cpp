#include "diskspaceviewmodel.h"

#include "customexcludes.h"
#include "appcolors.h"
#include "awaiting.h"
#include "diskspacetexts.h"
#include "folderpaths.h"
#include "formatters.h"
#include "pathkey.h"
#include "scandefaults.h"

#include <QDesktopServices>
#include <QLocale>
#include <QStorageInfo>
#include <QUrl>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <utility>

namespace kelvaro::app {

DiskSpaceViewModel::DiskSpaceViewModel(QObject* parent) : DiskSpaceViewModel(realEngine(), realResults(), parent) {}

DiskSpaceViewModel::DiskSpaceViewModel(EngineSeam& engine, ResultsSeam& results, QObject* parent)
    : QObject(parent),
      m_engineSeam(engine),
      m_scan(new SpaceScanStatus(this)),
      m_engine(std::make_unique<KelvaroEngine>(engine)),
      m_results(std::make_unique<DiskSpaceResults>(results)),
      m_historyDir(historyDirectory()) {
    m_form = new StartForm(kelvaro::app::credentialNames(engine), this);
    init();
}

DiskSpaceViewModel::~DiskSpaceViewModel() {
    // The parts that read other parts go first: the skipped sheet reads the
    // header, the breakdown the map and the header, the map the tray and the
    // Trash job.
    delete m_skipped;
    delete m_breakdown;
    delete m_map;
}

void DiskSpaceViewModel::init() {
    m_header = new SpaceHeader(this);
    m_remainder = new SpaceRemainderSheet(this);
    m_cleanup = new CleanupTray(this);
    connect(m_cleanup, &CleanupTray::changed, this, &DiskSpaceViewModel::trayChanged);
    m_trash = new TrashJob(*m_cleanup, m_results->deleteState(), this);
    connect(m_trash->run(), &DeleteRun::failed, this, [this](const QString& message) {
        m_trash->setRequest(std::nullopt);
        m_scan->setErrorMessage(message);
    });
    m_sections = new SideSections(this);
    connect(m_sections, &SideSections::historyChanged, this, &DiskSpaceViewModel::historyChanged);
    connect(m_sections, &SideSections::suggestionsChanged, this, &DiskSpaceViewModel::suggestionsChanged);
    m_map = new SpaceMapView(*m_cleanup, *m_trash, this);
    connect(m_map, &SpaceMapView::groupByChosen, this, &DiskSpaceViewModel::clearFailureBanner);
    connect(m_map, &SpaceMapView::levelWanted, this, &DiskSpaceViewModel::loadLevel);
    m_breakdown = new Breakdown(
        [this] {
            Breakdown::Scope scope;
            if (const std::optional<SpaceChildren>& level = m_map->level()) {
                scope.levelNode = level->node;
                scope.levelTypes = level->types;
            }
            scope.folderOpen = m_map->node().has_value();
            if (m_header->overview()) scope.scanTypes = m_header->overview()->types;
            return scope;
        },
        this);
    connect(m_breakdown, &Breakdown::largestTypeChanged, this, &DiskSpaceViewModel::loadLargest);
    connect(m_map, &SpaceMapView::levelChanged, m_breakdown, &Breakdown::scopeChanged);
    connect(m_map, &SpaceMapView::levelChanged, m_breakdown, &Breakdown::typeLegendChanged);
    connect(m_map, &SpaceMapView::nodeChanged, m_breakdown, &Breakdown::typeLegendChanged);
    connect(m_header, &SpaceHeader::overviewChanged, m_breakdown, &Breakdown::typeLegendChanged);
    QPointer<DiskSpaceViewModel> self(this);
    m_skipped = new SpaceSkippedSheet(
        [this] {
            return m_header->overview() ? std::optional<SpaceSkipCounts>(m_header->overview()->skipped) : std::nullopt;
        },
        [self](const SpaceSkippedQuery& q) {
            if (!self) return QtFuture::makeReadyFuture(SpaceSkipped());
            return self->fetchSkipped(q);
        },
        this);
    connect(m_header, &SpaceHeader::overviewChanged, m_skipped, &SpaceSkippedSheet::countsChanged);
    connect(m_skipped, &SpaceSkippedSheet::rowOpened, this, &DiskSpaceViewModel::openSkippedFolder);
    m_poll = new ScanProgressPoll(
        m_engine->live(), m_engineSeam, [this](const std::optional<ScanProgress>& p) { m_scan->setProgress(p); }, this);
}

// ---- setters ---------------------------------------------------------------

// ---- scan lifecycle --------------------------------------------------------

void DiskSpaceViewModel::startScan() {
    if (m_trash->isRunning()) return;
    ++m_lifecycle;
    // A rescan the user stops gives the screen back to the results it
    // replaced: a stopped scan leaves them on disk.
    m_shownBeforeScan = m_header->overview() ? std::optional<bool>(m_header->restored())
                                             : std::optional<bool>(std::nullopt);
    m_scan->setStatus(ScanStatus::scanning);
    m_scan->setErrorMessage(std::nullopt);
    resetViewState();
    m_scoped.hold(m_form->folders());

    ScanOptions options;
    options.paths = m_form->folders();
    options.includeHidden = m_form->includeHidden();
    options.followSymlinks = false;
    options.threads = std::uint32_t(
        std::min<std::int64_t>(ScanDefaults::read(ScanDefaults::Count::threads), UINT32_MAX));
    options.useSHA256 = false;
    options.ignoreBuildOutput = true;
    options.skipCredentials = m_form->skipCredentials();
    options.analyzeDirs = false;
    const CustomExcludes::Split rules = CustomExcludes::storedRules();
    options.excludeNames = rules.names;
    options.excludePaths = rules.paths;
    startProgressPolling();

    const QString store = storePath();
    const QStringList roots = options.paths;
    whenDone(m_engine->scanDiskSpace(options, store), this, [this, store, roots](Outcome<RunResult> scanned) {
        if (!scanned.ok()) {
            finishScan(scanned.error, false);
            return;
        }
        if (const RunResult& run = *scanned.value) {
            finishScan(run->message(), run->kind == KelvaroError::Kind::cancelled);
            return;
        }
        whenDone(m_results->openResults(store, roots), this, [this, store](Outcome<SpaceOverview> opened) {
            if (!opened.ok()) {
                finishScan(opened.error, false);
                return;
            }
            m_header->setSavedResultsNotice(app::savedResultsNotice(store));
            ScopedRoots::saveBookmarks(m_form->folders(), store);
            m_header->setRestored(false);
            SpaceTray emptied = m_cleanup->tray();
            emptied.items.clear();
            m_cleanup->replace(emptied, true);
            adopt(*opened.value);
            stopProgressPolling();
        });
    });
}

void DiskSpaceViewModel::finishScan(const std::optional<QString>& failure, bool cancelled) {
    m_scoped.releaseAll();
    if (cancelled) {
        m_scan->setStatus(ScanStatus::idle);
    } else {
        m_scan->setErrorMessage(failure);
        m_scan->setStatus(ScanStatus::error);
    }
    stopProgressPolling();
    const std::optional<bool> shown = std::exchange(m_shownBeforeScan, std::nullopt);
    if (cancelled && shown) reopen(*shown);
}

void DiskSpaceViewModel::cancel() {
    if (m_scan->status() != ScanStatus::scanning || m_scan->cancelling()) return;
    m_scan->setCancelling(true);
    m_engine->live()->requestCancel(m_engineSeam);
}

void DiskSpaceViewModel::newScan() {
    if (m_trash->isRunning()) return;
    ++m_lifecycle;
    m_scan->setStatus(ScanStatus::idle);
    m_scan->setErrorMessage(std::nullopt);
    resetViewState();
    m_scoped.releaseAll();
    // Queued now, so any query asked after this finds the results closed.
    m_results->close();
}

QFuture<void> DiskSpaceViewModel::reopenSaved() { return reopen(true); }

QFuture<void> DiskSpaceViewModel::reopen(bool restored) {
    if (m_scan->status() != ScanStatus::idle || m_header->overview()) return QtFuture::makeReadyFuture();
    const QString store = storePath();
    const std::uint64_t lifecycle = m_lifecycle;
    return whenDone(m_results->reopenIfPresent(store), this,
                    [this, store, restored, lifecycle](Outcome<std::optional<SpaceOverview>> reopened) {
                        if (!reopened.ok()) return;
                        const std::optional<SpaceOverview>& overview = *reopened.value;
                        m_header->setSavedResultsNotice(app::savedResultsNotice(store));
                        // A scan or New Scan since has the screen now, even
                        // once that scan stopped or failed.
                        if (lifecycle != m_lifecycle || m_scan->status() != ScanStatus::idle || m_header->overview())
                            return;
                        if (!overview) {
                            // Results set aside as damaged still name the folders they
                            // scanned: the start form offers them again.
                            if (!m_header->savedResultsNotice().isEmpty() && m_form->folders().isEmpty())
                                setFolders(savedScanFolders(store));
                            return;
                        }
                        const LoadedBookmarks saved = ScopedRoots::loadBookmarks(store);
                        m_scoped.hold(saved.folders);
                        if (saved.stale) ScopedRoots::saveBookmarks(m_scoped.urls(), store);
                        if (m_form->folders().isEmpty())
                            setFolders(saved.folders.isEmpty() ? overview->roots : saved.folders);
                        m_header->setRestored(restored);
                        adopt(*overview);
                    });
}

// ---- results ---------------------------------------------------------------

void DiskSpaceViewModel::adopt(const SpaceOverview& overview) {
    m_header->setOverview(overview);
    if (overview.roots.isEmpty()) {
        m_header->setVolumeName(std::nullopt);
    } else {
        // The mount table is read off the main thread.
        const QString root = overview.roots.first();
        whenDone(QtConcurrent::run([root]() -> std::optional<QString> {
                     const QStorageInfo info(root);
                     if (!info.isValid()) return std::nullopt;
                     const QString name = info.name();
                     return name.isEmpty() ? std::nullopt : std::optional<QString>(name);
                 }),
                 this, [this](Outcome<std::optional<QString>> name) {
                     m_header->setVolumeName(name.value.value_or(std::nullopt));
                 });
    }
    m_scan->setStatus(ScanStatus::complete);
    m_map->setNode(std::nullopt);
    m_map->clearBack();
    SpaceTray tray = m_cleanup->tray();
    if (tray.scan != overview.generatedAt) tray.items.clear();
    tray.scan = overview.generatedAt;
    m_cleanup->replace(tray, true);
    loadLevel();
    loadLargestFolders();
    loadLargest();
    loadSections();
}

void DiskSpaceViewModel::resetViewState() {
    m_header->setOverview(std::nullopt);
    m_map->setLevel(std::nullopt);
    m_map->setNode(std::nullopt);
    m_map->clearBack();
    m_map->setSelection(std::nullopt);
    m_breakdown->largestFilesList()->setNodes({});
    m_breakdown->largestFoldersList()->setNodes({});
    m_sections->setHistory(std::nullopt);
    m_sections->clearSuggestions();
    m_sections->setLoaded(false);
    m_trash->setRequest(std::nullopt);
    m_trash->setReport(std::nullopt);
}

void DiskSpaceViewModel::loadLevel() {
    if (!m_header->overview()) return;
    const std::int64_t g = m_map->nextLevelGeneration();
    SpaceChildrenQuery query;
    query.node = m_map->node();
    query.by = m_map->groupBy();
    query.limit = 150;
    query.perGroup = 40;
    query.depth = m_map->groupBy() == SpaceGroupBy::folder ? 3 : 1;
    query.nestedLimit = 12;
    m_map->setLoadingLevel(true);
    whenDone(m_results->queryChildren(query, SpaceAnswer<SpaceChildren>{}), this,
             [this, g](Outcome<SpaceChildren> level) {
                 if (g != m_map->levelGeneration()) return;
                 if (level.ok()) {
                     m_map->setLevel(std::move(*level.value));
                 } else if (m_map->node()) {
                     // A folder that cannot be listed: back to all scanned folders.
                     m_map->setNode(std::nullopt);
                     loadLevel();
                 } else {
                     m_scan->setErrorMessage(level.error);
                 }
                 if (m_map->levelGeneration() == g && m_map->loadingLevel()) m_map->setLoadingLevel(false);
             });
}

void DiskSpaceViewModel::loadLargest() {
    if (!m_header->overview()) return;
    SpaceLargestQuery query;
    query.node = m_map->node();
    query.kind = SpaceLargestKind::files;
    query.type = m_breakdown->largestType();
    query.limit = 100;
    const auto node = m_map->node();
    const auto type = m_breakdown->largestType();
    whenDone(m_results->queryLargest(query, SpaceAnswer<SpaceLargest>{}), this,
             [this, node, type](Outcome<SpaceLargest> answer) {
                 if (answer.ok() && m_map->node() == node && m_breakdown->largestType() == type)
                     m_breakdown->largestFilesList()->setNodes(answer.value->items);
             });
}

void DiskSpaceViewModel::loadLargestFolders() {
    if (!m_header->overview()) return;
    SpaceLargestQuery query;
    query.node = m_map->node();
    query.kind = SpaceLargestKind::folders;
    query.limit = 50;
    const auto node = m_map->node();
    whenDone(m_results->queryLargest(query, SpaceAnswer<SpaceLargest>{}), this,
             [this, node](Outcome<SpaceLargest> answer) {
                 if (answer.ok() && m_map->node() == node)
                     m_breakdown->largestFoldersList()->setNodes(answer.value->items);
             });
}

void DiskSpaceViewModel::loadSections() {
    struct Pending {
        int left = 2;
        std::optional<SpaceHistory> history;
        std::optional<SpaceSuggestions> suggestions;
    };
    auto pending = std::make_shared<Pending>();
    const auto finish = [this, pending] {
        if (--pending->left > 0) return;
        if (!m_header->overview()) return;
        m_sections->setHistory(pending->history);
        m_sections->setSuggestions(pending->suggestions);
        m_sections->setLoaded(true);
        if (m_sections->section() == Section::history && !pending->history) setSection(Section::map);
    };
    whenDone(m_results->readHistory(m_historyDir, SpaceAnswer<SpaceHistory>{}), this,
             [pending, finish](Outcome<SpaceHistory> h) {
                 pending->history = std::move(h.value);
                 finish();
             });
    SpaceSuggestQuery query;
    query.limit = 50;
    whenDone(m_results->querySuggestions(query, SpaceAnswer<SpaceSuggestions>{}), this,
             [pending, finish](Outcome<SpaceSuggestions> s) {
                 pending->suggestions = std::move(s.value);
                 finish();
             });
}

QFuture<SpaceSkipped> DiskSpaceViewModel::fetchSkipped(const SpaceSkippedQuery& query) {
    return m_results->querySkipped(query, SpaceAnswer<SpaceSkipped>{});
}

QFuture<QList<SpaceNode>> DiskSpaceViewModel::fetchRemainderPage(const SpaceChildrenQuery& base, std::int64_t offset,
                                                                 std::int64_t limit) {
    SpaceChildrenQuery query = base;
    query.offset = offset;
    if (query.by == SpaceGroupBy::folder) query.limit = limit;
    else query.perGroup = limit;
    const QString key = base.group.value_or(QStringLiteral("all"));
    return m_results->queryChildren(query, [key](const QString& text) {
        const SpaceChildren answer = decodeAnswer<SpaceChildren>(text);
        for (const SpaceGroup& g : answer.groups) {
            if (g.key == key) return g.items;
        }
        return QList<SpaceNode>();
    });
}

std::optional<SpaceCrumb> DiskSpaceViewModel::survivingCrumb(const QList<SpaceCrumb>& trail, const QString& path,
                                                             const QList<SpaceNode>& removed) {
    QString p = path;
    for (qsizetype i = trail.size() - 1; i >= 0; --i) {
        bool covered = false;
        for (const SpaceNode& r : removed) {
            if (r.path == p || (r.kind == SpaceNodeKind::dir && paths::isInside(pathBytes(p), pathBytes(r.path)))) {
                covered = true;
                break;
            }
        }
        if (!covered) return trail.at(i);
        if (const QString parent = paths::parentFolder(p); !parent.isEmpty()) p = parent;
    }
    return std::nullopt;
}

// ---- navigation ------------------------------------------------------------

void DiskSpaceViewModel::reload() {
    loadLevel();
    loadLargestFolders();
    loadLargest();
}

void DiskSpaceViewModel::open(std::optional<std::uint64_t> id) {
    clearFailureBanner();
    setSection(Section::map);
    if (id == m_map->node()) return;
    m_remainder->show(nullptr);
    m_map->pushBack(m_map->node());
    m_map->setNode(id);
    m_map->setSelection(std::nullopt);
    reload();
}

void DiskSpaceViewModel::openNode(const SpaceNode& node) {
    if (node.kind == SpaceNodeKind::all) open(std::nullopt);
    else if (node.kind == SpaceNodeKind::dir && node.id) open(node.id);
}

void DiskSpaceViewModel::clickMapItem(const QString& key, int modifiers) {
    const SpaceNode* n = m_map->mapNode(key);
    if (!n) return;
    const SpaceNode node = *n;  // the level may change under the calls below
    if (modifiers & Qt::ShiftModifier) toggleTray(node);
    else if (node.isDir() && node.id) open(node.id);
    else m_map->setSelection(node);
}

void DiskSpaceViewModel::openMapRemainder(const QString& parentKey, const QString& groupID, double shown, double count,
                                          double size) {
    if (!m_map->level()) return;
    RemainderTap tap;
    tap.groupID = groupID;
    tap.shown = static_cast<std::int64_t>(shown);
    tap.count = static_cast<std::int64_t>(count);
    tap.size = size;
    if (!parentKey.isEmpty()) {
        const SpaceNode* parent = m_map->mapNode(parentKey);
        if (!parent) return;
        tap.parent = *parent;
    }
    openRemainder(tap);
}

void DiskSpaceViewModel::goBack() {
    if (!m_map->canGoBack()) return;
    clearFailureBanner();
    const std::optional<std::uint64_t> id = m_map->takeBack();
    m_map->setNode(id);
    m_map->setSelection(std::nullopt);
    reload();
}

void DiskSpaceViewModel::goUp() {
    if (!m_map->canGoUp()) return;
    open(m_map->upID());
}

void DiskSpaceViewModel::showInFolder(const SpaceNode& node) {
    if (!m_map->canShowInFolder(node)) return;
    clearFailureBanner();
    m_remainder->show(nullptr);
    setSection(Section::map);
    const std::int64_t g = m_map->nextLevelGeneration();
    m_map->setLoadingLevel(true);
    SpaceChildrenQuery query;
    query.path = paths::parentFolder(node.path);
    query.by = SpaceGroupBy::folder;
    query.limit = 150;
    query.perGroup = 40;
    query.depth = 3;
    query.nestedLimit = 12;
    whenDone(m_results->queryChildren(query, SpaceAnswer<SpaceChildren>{}), this,
             [this, g, node](Outcome<SpaceChildren> level) {
                 if (level.ok()) {
                     if (g != m_map->levelGeneration()) return;
                     m_map->pushBack(m_map->node());
                     m_map->setNode(level.value->node.id);
                     m_map->setGroupBy(SpaceGroupBy::folder, false);
                     m_map->setLevel(std::move(*level.value));
                     m_map->setSelection(node);
                     loadLargestFolders();
                     loadLargest();
                 }
                 if (m_map->levelGeneration() == g && m_map->loadingLevel()) m_map->setLoadingLevel(false);
             });
}

SpaceChildrenQuery DiskSpaceViewModel::remainderQuery(const RemainderTap& tap, const SpaceNode& levelNode,
                                                      SpaceGroupBy groupBy) {
    SpaceChildrenQuery q;
    q.depth = 1;
    q.nestedLimit = 16;
    if (tap.parent) {
        q.node = tap.parent->id;
        q.by = SpaceGroupBy::folder;
        q.limit = 100;
        q.perGroup = 40;
    } else if (groupBy == SpaceGroupBy::folder) {
        q.node = levelNode.id;
        q.by = SpaceGroupBy::folder;
        q.limit = 100;
        q.perGroup = 40;
    } else {
        q.node = levelNode.id;
        q.by = groupBy;
        q.limit = 150;
        q.perGroup = 100;
        q.group = tap.groupID;
    }
    return q;
}

QString DiskSpaceViewModel::remainderTitle(const RemainderTap& tap, const SpaceChildren& level) {
    QString title = QLocale().toString(static_cast<qlonglong>(tap.count)) + QStringLiteral(" more");
    if (tap.parent) return title + QStringLiteral(" in ") + shownPath(tap.parent->name);
    if (tap.groupID != QLatin1String("all")) {
        for (const SpaceGroup& g : level.groups) {
            if (g.key == tap.groupID) return title + QStringLiteral(" · ") + g.label();
        }
    }
    if (level.node.kind == SpaceNodeKind::all) return title + QStringLiteral(" in the scan");
    return title + QStringLiteral(" in ") + shownPath(level.node.name);
}

void DiskSpaceViewModel::openRemainder(const RemainderTap& tap) {
    if (!m_map->level()) return;
    clearFailureBanner();
    const SpaceChildrenQuery base = remainderQuery(tap, m_map->level()->node, m_map->groupBy());
    const std::uint64_t bytes = tap.size > 0 ? static_cast<std::uint64_t>(tap.size) : 0;
    QPointer<DiskSpaceViewModel> self(this);
    auto* list = new SpaceRemainderList(
        remainderTitle(tap, *m_map->level()), tap.count, bytes, tap.shown,
        [self, base](std::int64_t offset, std::int64_t limit) {
            if (!self) return QtFuture::makeReadyFuture(QList<SpaceNode>());
            return self->fetchRemainderPage(base, offset, limit);
        },
        this);
    m_remainder->show(list);
}

void DiskSpaceViewModel::openSkippedFolder(const SpaceSkip& skip) {
    clearFailureBanner();
    setSection(Section::map);
    if (m_map->node() && *m_map->node() == skip.node) {
        m_map->setGroupBy(SpaceGroupBy::folder);
        return;
    }
    m_map->setGroupBy(SpaceGroupBy::folder, false);
    open(skip.node);
}

SpaceMenuFace DiskSpaceViewModel::menuFace(const SpaceNode& node, int revision) const {
    Q_UNUSED(revision);
    return spaceMenuFace(node, m_cleanup->tray(), m_map->canShowInFolder(node), TrashJob::refusal(node));
}

void DiskSpaceViewModel::openItem(const SpaceNode& node) {
    if (node.path.isEmpty()) return;
    QDesktopServices::openUrl(pathUrl(node.path));
}

void DiskSpaceViewModel::addSuggestionsToTray() {
    const std::optional<SpaceSuggestions>& suggestions = m_sections->suggestions();
    if (!suggestions) return;
    if (const std::optional<SpaceSuggestionKind> k = suggestions->kind(m_sections->suggestKind())) addToTray(k->items);
}

void DiskSpaceViewModel::openListItem(const SpaceNode& node) {
    if (node.kind == SpaceNodeKind::dir) {
        if (node.id) open(node.id);
        else m_map->setSelection(node);
        return;
    }
    openItem(node);
}

void DiskSpaceViewModel::findDuplicates(const SpaceNode& node) {
    if (node.kind != SpaceNodeKind::dir || node.path.isEmpty() || !onFindDuplicates) return;
    onFindDuplicates(node.path);
}

// ---- tray and Trash --------------------------------------------------------

void DiskSpaceViewModel::addToTray(const QList<SpaceNode>& nodes) {
    clearFailureBanner();
    m_cleanup->add(nodes);
}

void DiskSpaceViewModel::toggleTray(const SpaceNode& node) {
    clearFailureBanner();
    m_cleanup->toggle(node, TrashJob::refusal(node));
}

void DiskSpaceViewModel::reviewTray() {
    if (m_cleanup->tray().items.isEmpty() || m_trash->isRunning()) return;
    clearFailureBanner();
    m_trash->setReport(std::nullopt);
    m_trash->setRequest(TrashJob::Request{QUuid::createUuid(), {}, true});
}

void DiskSpaceViewModel::confirmTrash(const QList<SpaceNode>& nodes) {
    if (m_trash->isRunning()) return;
    QList<SpaceNode> kept;
    for (const SpaceNode& n : nodes) {
        if (n.kind != SpaceNodeKind::all && !n.root && !n.isProtected) kept.append(n);
    }
    if (kept.isEmpty()) return;
    clearFailureBanner();
    m_trash->setReport(std::nullopt);
    m_trash->setRequest(TrashJob::Request{QUuid::createUuid(), kept, false});
}

void DiskSpaceViewModel::runTrashJob() {
    m_trash->run()->start(false, [this]() -> std::optional<DeleteRun::Job> {
        if (!m_trash->request()) return std::nullopt;
        QList<SpaceNode> items;
        for (const SpaceNode& n : m_trash->items()) {
            if (n.id && n.kind != SpaceNodeKind::all) items.append(n);
        }
        if (items.isEmpty()) return std::nullopt;
        clearFailureBanner();
        const bool fromTray = m_trash->fromTray();
        return DeleteRun::Job{
            std::uint64_t(items.size()), [this, items] { return m_results->moveToTrash(items); },
            [this, items, fromTray](const DeleteReport& report) { return followTrashRun(report, items, fromTray); }};
    });
}

QFuture<void> DiskSpaceViewModel::followTrashRun(const DeleteReport& report, const QList<SpaceNode>& items,
                                                 bool fromTray) {
    SpaceTray tray = m_cleanup->tray();
    if (fromTray) tray.items.clear();
    else tray.removePaths(items);
    m_cleanup->replace(tray, true);
    // Results another window had changed were read again: shown as they are
    // now, whatever this run did.
    if (report.deleted == 0 && !report.reread) return Completion::done();
    // What the run may have taken away (nothing when only the reading again
    // brings the screen up to date).
    const QList<SpaceNode> gone = report.deleted > 0 ? items : QList<SpaceNode>();
    if (m_map->selection()) {
        for (const SpaceNode& sent : gone) {
            if (sent.path == m_map->selection()->path ||
                (sent.kind == SpaceNodeKind::dir &&
                 paths::isInside(pathBytes(m_map->selection()->path), pathBytes(sent.path)))) {
                m_map->setSelection(std::nullopt);
                break;
            }
        }
    }
    Completion refreshed;
    whenDone(m_results->readOverview(SpaceAnswer<SpaceOverview>{}), this,
             [this, gone, refreshed](Outcome<SpaceOverview> overview) {
                 if (overview.ok()) m_header->setOverview(*overview.value);
                 finishRefresh(gone);
                 refreshed.finish();
             });
    return refreshed.future();
}

void DiskSpaceViewModel::finishRefresh(const QList<SpaceNode>& sent) {
    if (m_map->level() && m_map->level()->node.kind != SpaceNodeKind::all) {
        const std::optional<SpaceCrumb> crumb = survivingCrumb(m_map->level()->trail, m_map->level()->node.path, sent);
        m_map->setNode(crumb ? std::optional<std::uint64_t>(crumb->id) : std::nullopt);
    }
    reload();
    loadSections();
}

void DiskSpaceViewModel::dismissTrash() {
    if (m_trash->isRunning()) return;
    m_trash->setRequest(std::nullopt);
    m_trash->setReport(std::nullopt);
}

void DiskSpaceViewModel::stopTrash() { m_results->deleteState()->cancel(); }

void DiskSpaceViewModel::keepOutOfTrash(const SpaceNode& node) {
    if (m_trash->isRunning() || !m_trash->request()) return;
    if (m_trash->fromTray()) {
        SpaceTray tray = m_cleanup->tray();
        tray.remove(node);
        m_cleanup->replace(tray);
        m_trash->trayItemKeptOut();
        return;
    }
    TrashJob::Request job = *m_trash->request();
    job.items.removeIf([&](const SpaceNode& n) { return n.path == node.path; });
    m_trash->setRequest(job);
}

// ---- pollers ---------------------------------------------------------------

void DiskSpaceViewModel::startProgressPolling() {
    m_scan->setProgress(std::nullopt);
    m_scan->setCancelling(false);
    m_poll->start();
}

void DiskSpaceViewModel::stopProgressPolling() {
    m_poll->stop();
    m_scan->setProgress(std::nullopt);
    m_scan->setCancelling(false);
}

}  // namespace kelvaro::app
