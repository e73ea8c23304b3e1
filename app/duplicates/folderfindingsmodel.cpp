#include "folderfindingsmodel.h"

#include "filtertexts.h"
#include "foldertexts.h"
#include "userdefaults.h"

#include <algorithm>

namespace kelvaro::app {
namespace {

const QString kMinBytesKey = QStringLiteral("folderMinBytes");

QVariantMap sideForQml(const OverlapSide& s) {
    return {{QStringLiteral("path"), s.path},
            {QStringLiteral("locked"), s.locked},
            {QStringLiteral("files"), double(s.files)},
            {QStringLiteral("bytes"), double(s.bytes)},
            {QStringLiteral("newestMtime"), double(s.newestMtime)},
            {QStringLiteral("skippedEntries"), double(s.skippedEntries)},
            {QStringLiteral("complete"), s.complete},
            {QStringLiteral("identicalCopies"), double(s.identicalCopies)},
            {QStringLiteral("sharedFiles"), double(s.sharedFiles)},
            {QStringLiteral("sharedBytes"), double(s.sharedBytes)},
            {QStringLiteral("onlyCount"), double(s.onlyCount)},
            {QStringLiteral("only"), s.only}};
}

QStringList pathsOf(const QList<IdenticalDir>& dirs) {
    QStringList paths;
    paths.reserve(dirs.size());
    for (const IdenticalDir& d : dirs) paths << d.path;
    return paths;
}

}  // namespace

QVariantMap reportForQml(const DeleteReport& r) {
    QVariantList failed;
    for (const auto& [path, reason] : r.failed)
        failed << QVariantMap{{QStringLiteral("path"), path}, {QStringLiteral("reason"), reason}};
    return {{QStringLiteral("deleted"), double(r.deleted)},
            {QStringLiteral("freedBytes"), double(r.freedBytes)},
            {QStringLiteral("skippedChanged"), double(r.skippedChanged)},
            {QStringLiteral("failedCount"), double(r.failedCount)},
            {QStringLiteral("failed"), failed},
            {QStringLiteral("cancelled"), r.cancelled},
            {QStringLiteral("needsRescan"), r.needsRescan}};
}

QVariantMap progressForQml(const DeleteProgress& p) {
    return {{QStringLiteral("running"), p.running},
            {QStringLiteral("done"), double(p.done)},
            {QStringLiteral("total"), double(p.total)}};
}

FolderFindingsModel::FolderFindingsModel(std::shared_ptr<ScanResults> results, QObject* parent)
    : QObject(parent), m_results(std::move(results)) {
    const QVariant stored = orvia::UserDefaults::standard().value(kMinBytesKey);
    if (stored.typeId() == QMetaType::LongLong || stored.typeId() == QMetaType::Int) {
        m_minBytes = std::uint64_t(std::max<qint64>(0, stored.toLongLong()));
    }
    init();
}

FolderFindingsModel::FolderFindingsModel(std::shared_ptr<ScanResults> results, std::uint64_t minBytes, QObject* parent)
    : QObject(parent), m_results(std::move(results)), m_remembersSettings(false), m_minBytes(minBytes) {
    init();
}

void FolderFindingsModel::init() {
    m_reloadTimer.setSingleShot(true);
    connect(&m_reloadTimer, &QTimer::timeout, this, [this] { runReload(m_pending); });
    m_noticeTimer.setSingleShot(true);
    m_noticeTimer.setInterval(kNoticeMs);
    connect(&m_noticeTimer, &QTimer::timeout, this, [this] {
        if (!m_notice) return;
        m_notice.reset();
        emit noticeChanged();
    });
    m_pollTimer.setInterval(kDeletePollMs);
    connect(&m_pollTimer, &QTimer::timeout, this, &FolderFindingsModel::pollDelete);

    m_setsModel = new ValueListModel(
        namedRoles<SetRole>({{SetRole::setIndex, "setIndex"},
                             {SetRole::digest, "digest"},
                             {SetRole::count, "count"},
                             {SetRole::commonParent, "commonParent"},
                             {SetRole::fileCount, "fileCount"},
                             {SetRole::bytes, "bytes"},
                             {SetRole::reclaimable, "reclaimable"},
                             {SetRole::dirs, "dirs"},
                             {SetRole::lockedDirs, "lockedDirs"},
                             {SetRole::deletableCount, "deletableCount"},
                             {SetRole::tickState, "tickState"},
                             {SetRole::open, "open"},
                             {SetRole::firstDir, "firstDir"},
                             {SetRole::anyLocked, "anyLocked"}}),
        [this] { return int(m_sets.size()); },
        [this](int row, int role) -> QVariant {
            const IdenticalSet& s = m_sets.at(row);
            switch (SetRole(role)) {
            case SetRole::setIndex: return double(s.index);
            case SetRole::digest: return s.digest;
            case SetRole::count: return double(s.count);
            case SetRole::commonParent: return s.commonParent;
            case SetRole::fileCount: return double(s.fileCount);
            case SetRole::bytes: return double(s.bytes);
            case SetRole::reclaimable: return double(s.reclaimable);
            case SetRole::dirs: return pathsOf(copies(s));
            case SetRole::lockedDirs: {
                QVariantList locked;
                for (const IdenticalDir& d : copies(s)) locked << d.locked;
                return locked;
            }
            case SetRole::deletableCount: return deletableCount(s);
            case SetRole::tickState: return int(state(s));
            case SetRole::open: {
                const auto open = openSetRow();
                return open && open->index == s.index;
            }
            case SetRole::firstDir: return s.dirs.isEmpty() ? QString() : s.dirs.front().path;
            case SetRole::anyLocked:
                return std::any_of(s.dirs.cbegin(), s.dirs.cend(), [](const IdenticalDir& d) { return d.locked; });
            }
            return {};
        },
        this);
    m_pairsModel = new ValueListModel(
        namedRoles<PairRole>({{PairRole::pairId, "pairId"},
                              {PairRole::relation, "relation"},
                              {PairRole::a, "a"},
                              {PairRole::b, "b"},
                              {PairRole::open, "open"},
                              {PairRole::share, "share"},
                              {PairRole::sharedSize, "sharedSize"}}),
        [this] { return int(m_pairs.size()); },
        [this](int row, int role) -> QVariant {
            const OverlapRow& p = m_pairs.at(row);
            switch (PairRole(role)) {
            case PairRole::pairId: return p.identity();
            case PairRole::relation: return overlapRelationRaw(p.relation);
            case PairRole::a: return sideForQml(p.a);
            case PairRole::b: return sideForQml(p.b);
            case PairRole::open: {
                const auto open = openPairRow();
                return open && open->identity() == p.identity();
            }
            case PairRole::share: return foldertext::pairShare(p);
            case PairRole::sharedSize: return foldertext::size(foldertext::pairSharedBytes(p));
            }
            return {};
        },
        this);

    for (auto signal :
         {&FolderFindingsModel::kindChanged, &FolderFindingsModel::sortChanged, &FolderFindingsModel::filterTextChanged,
          &FolderFindingsModel::minBytesChanged, &FolderFindingsModel::redundantOnlyChanged})
        connect(this, signal, this, &FolderFindingsModel::filterSummaryChanged);
    for (auto signal :
         {&FolderFindingsModel::kindChanged, &FolderFindingsModel::setsChanged, &FolderFindingsModel::pairsChanged})
        connect(this, signal, this, &FolderFindingsModel::pageShown);
    const QList<int> tickRoles = {int(SetRole::tickState)};
    connect(this, &FolderFindingsModel::selectionChanged, this,
            [this, tickRoles] { m_setsModel->refreshRoles(tickRoles); });
    connect(this, &FolderFindingsModel::membersChanged, this, [this] {
        m_setsModel->refreshRoles(
            {int(SetRole::dirs), int(SetRole::lockedDirs), int(SetRole::deletableCount), int(SetRole::tickState)});
    });
    connect(this, &FolderFindingsModel::openSetChanged, this,
            [this] { m_setsModel->refreshRoles({int(SetRole::open)}); });
    connect(this, &FolderFindingsModel::openPairChanged, this,
            [this] { m_pairsModel->refreshRoles({int(PairRole::open)}); });
}

// Filters ------------------------------------------------------------------

void FolderFindingsModel::setKind(Kind kind) {
    if (kind == m_kind) return;
    m_kind = kind;
    emit kindChanged();
}

QString FolderFindingsModel::kindName() const {
    return m_kind == Kind::overlapping ? QStringLiteral("overlapping") : QStringLiteral("identical");
}

void FolderFindingsModel::setKindName(const QString& name) {
    if (name == QLatin1String("identical")) setKind(Kind::identical);
    else if (name == QLatin1String("overlapping")) setKind(Kind::overlapping);
}

void FolderFindingsModel::setSort(SetSort sort) {
    if (sort == m_sort) return;
    m_sort = sort;
    emit sortChanged();
    reload(0, 0, false);
}

void FolderFindingsModel::setSortName(const QString& name) {
    for (SetSort s : kAllSetSorts)
        if (setSortRaw(s) == name) setSort(s);
}

void FolderFindingsModel::setFilterText(const QString& text) {
    if (text == m_filterText) return;
    m_filterText = text;
    emit filterTextChanged();
    reload(0, 0, true);
}

void FolderFindingsModel::setMinBytes(std::uint64_t bytes) {
    if (bytes == m_minBytes) return;
    m_minBytes = bytes;
    emit minBytesChanged();
    if (m_remembersSettings) orvia::UserDefaults::standard().setValue(kMinBytesKey, qint64(bytes));
    reload(0, 0, false);
}

void FolderFindingsModel::setRedundantOnly(bool on) {
    if (on == m_redundantOnly) return;
    m_redundantOnly = on;
    emit redundantOnlyChanged();
    reload(0, 0, false);
}

GroupFilters FolderFindingsModel::currentFilters() const {
    GroupFilters f;
    f.text = m_filterText;
    f.minBytes = m_minBytes;
    f.redundantOnly = m_redundantOnly;
    return f;
}

QString FolderFindingsModel::filterSummary() const {
    QStringList parts;
    if (m_kind == Kind::overlapping) {
        parts << QStringLiteral("folders that mostly hold the same files");
        if (m_redundantOnly) parts << QStringLiteral("partial overlaps hidden");
    } else {
        parts << QStringLiteral("identical folders");
        switch (m_sort) {
        case SetSort::reclaim: parts << QStringLiteral("sorted by space to reclaim"); break;
        case SetSort::size: parts << QStringLiteral("sorted by size of one copy"); break;
        case SetSort::count: parts << QStringLiteral("sorted by copies"); break;
        }
    }
    const QString text = trimmedBlanks(m_filterText);
    if (!text.isEmpty()) parts << QStringLiteral("path contains “") + text + QStringLiteral("”");
    if (const QString preset = sizePresetLabel(m_minBytes); !preset.isEmpty()) parts << preset;
    return parts.join(QStringLiteral(" · "));
}

// Paging -------------------------------------------------------------------

void FolderFindingsModel::reload(int setsPage, int pairsPage, bool debounce) {
    m_reloadTimer.stop();
    ++m_generation;
    emit generationChanged();
    m_pending = {m_generation, setsPage, pairsPage, currentFilters(), m_sort};
    m_reloadTimer.start(debounce ? kDebounceMs : 0);
}

void FolderFindingsModel::reloadWithFreshCopies() {
    setMembers({});
    reload(m_setsPage, m_pairsPage, false);
}

void FolderFindingsModel::setLoading(bool on) {
    if (on == m_loading) return;
    m_loading = on;
    emit loadingChanged();
}

void FolderFindingsModel::endLoading(int generation) {
    if (generation == m_generation && m_loading) setLoading(false);
}

void FolderFindingsModel::runReload(const Request& request) {
    setLoading(true);
    FolderQuery setsQuery{std::int64_t(request.setsPage) * kPageSize, kPageSize, request.filters, request.sort};
    FolderQuery pairsQuery{std::int64_t(request.pairsPage) * kPageSize, kPageSize, request.filters, std::nullopt};
    QFuture<QString> setsAnswer = m_results->identicalSets(setsQuery);
    QFuture<QString> pairsAnswer = m_results->overlaps(pairsQuery);
    whenDone(setsAnswer, this, [this, request, pairsAnswer](Outcome<QString> sets) {
        whenDone(pairsAnswer, this, [this, request, sets](Outcome<QString> pairs) {
            PageOut<IdenticalSet> setsPage;
            PageOut<OverlapRow> pairsPage;
            QString error = sets.ok() ? pairs.error : sets.error;
            if (error.isEmpty()) {
                try {
                    setsPage = decodeAnswer<PageOut<IdenticalSet>>(*sets.value);
                    pairsPage = decodeAnswer<PageOut<OverlapRow>>(*pairs.value);
                } catch (...) {
                    error = failureText(std::current_exception());
                }
            }
            if (!error.isEmpty()) {
                if (request.generation == m_generation) showNotice(error);
                endLoading(request.generation);
                return;
            }
            if (request.generation != m_generation) return;
            commit(request, std::move(setsPage), std::move(pairsPage));
        });
    });
}

void FolderFindingsModel::commit(const Request& request, PageOut<IdenticalSet> sets, PageOut<OverlapRow> pairs) {
    const bool setsPast = sets.rows.isEmpty() && request.setsPage >= 1 && sets.total >= 1;
    const bool pairsPast = pairs.rows.isEmpty() && request.pairsPage >= 1 && pairs.total >= 1;
    if (setsPast || pairsPast) {
        const int setsFixed = int(
            std::min<std::int64_t>(std::max<std::int64_t>(0, (sets.total - 1) / kPageSize), request.setsPage));
        const int pairsFixed = int(
            std::min<std::int64_t>(std::max<std::int64_t>(0, (pairs.total - 1) / kPageSize), request.pairsPage));
        // An engine whose totals and rows disagree would otherwise be asked
        // for the same pages for ever.
        if (setsFixed != request.setsPage || pairsFixed != request.pairsPage) {
            reload(setsFixed, pairsFixed, false);
            return;
        }
    }

    const bool setsDiffer = sets.rows != m_sets || sets.total != m_setsTotal || request.setsPage != m_setsPage;
    const bool pairsDiffer = pairs.rows != m_pairs || pairs.total != m_pairsTotal || request.pairsPage != m_pairsPage;
    // Each list changes inside its model's reset, and only then do the
    // copies and ticks of the rows announce themselves: a view told about
    // rows the list no longer holds would read past its end.
    if (setsDiffer) {
        m_setsModel->replace([&] {
            m_sets = std::move(sets.rows);
            m_setsTotal = int(sets.total);
            m_setsPage = request.setsPage;
        });
    }
    if (pairsDiffer) {
        m_pairsModel->replace([&] {
            m_pairs = std::move(pairs.rows);
            m_pairsTotal = int(pairs.total);
            m_pairsPage = request.pairsPage;
        });
    }

    QMap<std::int64_t, QList<IdenticalDir>> kept;
    for (const IdenticalSet& s : m_sets) {
        const auto it = m_members.constFind(s.index);
        if (it != m_members.constEnd() && it->size() == s.count) kept.insert(s.index, *it);
    }
    setMembers(std::move(kept));
    if (setsDiffer) emit setsChanged();
    if (pairsDiffer) emit pairsChanged();

    const IdenticalSet* preload = nullptr;
    for (const IdenticalSet& s : m_sets)
        if (m_openSet && s.index == *m_openSet) preload = &s;
    if (!preload && !m_sets.isEmpty()) preload = &m_sets.front();
    if (!preload || m_members.contains(preload->index)) {
        endLoading(request.generation);
        return;
    }
    whenDone(members(*preload), this,
             [this, generation = request.generation](Outcome<QList<IdenticalDir>>) { endLoading(generation); });
}

void FolderFindingsModel::nextPage() {
    const int total = currentTotal();
    const int pages = total >= 1 ? (total + kPageSize - 1) / kPageSize : 1;
    if (currentPage() + 1 >= pages) return;
    if (m_kind == Kind::overlapping) reload(m_setsPage, m_pairsPage + 1, false);
    else reload(m_setsPage + 1, m_pairsPage, false);
}

void FolderFindingsModel::previousPage() {
    if (currentPage() < 1) return;
    if (m_kind == Kind::overlapping) reload(m_setsPage, m_pairsPage - 1, false);
    else reload(m_setsPage - 1, m_pairsPage, false);
}

void FolderFindingsModel::reset() {
    m_reloadTimer.stop();
    ++m_generation;
    emit generationChanged();
    const bool hadSets = !m_sets.isEmpty() || m_setsTotal != 0 || m_setsPage != 0;
    const bool hadPairs = !m_pairs.isEmpty() || m_pairsTotal != 0 || m_pairsPage != 0;
    if (hadSets) {
        m_setsModel->replace([this] {
            m_sets.clear();
            m_setsTotal = m_setsPage = 0;
        });
    }
    if (hadPairs) {
        m_pairsModel->replace([this] {
            m_pairs.clear();
            m_pairsTotal = m_pairsPage = 0;
        });
    }
    if (hadSets) emit setsChanged();
    if (hadPairs) emit pairsChanged();
    setMembers({});
    setSelection(FolderSelection());
    setOpenSet(std::nullopt);
    setOpenPair(std::nullopt);
    if (m_lastReport) {
        m_lastReport.reset();
        m_lastReportPermanent = false;
        emit lastReportChanged();
    }
    setLoading(false);
}

// Copies of a set -----------------------------------------------------------

QList<IdenticalDir> FolderFindingsModel::copies(const IdenticalSet& set) const {
    const auto it = m_members.constFind(set.index);
    return it == m_members.constEnd() ? set.dirs : *it;
}

void FolderFindingsModel::setMembers(QMap<std::int64_t, QList<IdenticalDir>> members) {
    if (members == m_members) return;
    m_members = std::move(members);
    emit membersChanged();
}

void FolderFindingsModel::storeMembers(std::int64_t index, const QList<IdenticalDir>& list) {
    m_members.insert(index, list);
    emit membersChanged();
}

QFuture<QList<IdenticalDir>> FolderFindingsModel::members(const IdenticalSet& set) {
    const auto it = m_members.constFind(set.index);
    if (it != m_members.constEnd()) return readyFuture(*it);
    if (set.dirs.size() >= set.count) {
        storeMembers(set.index, set.dirs);
        return readyFuture(set.dirs);
    }
    auto promise = std::make_shared<QPromise<QList<IdenticalDir>>>();
    promise->start();
    QFuture<QList<IdenticalDir>> future = promise->future();
    whenDone(m_results->identicalSetDetail(set.index), this, [this, set, promise](Outcome<QString> answer) {
        QList<IdenticalDir> list = set.dirs;
        if (answer.ok()) {
            try {
                list = decodeAnswer<QList<IdenticalDir>>(*answer.value);
            } catch (...) {
                list = set.dirs;
            }
        }
        storeMembers(set.index, list);
        promise->addResult(list);
        promise->finish();
    });
    return future;
}

void FolderFindingsModel::showNotice(const QString& text) {
    if (m_notice != text) {
        m_notice = text;
        emit noticeChanged();
    }
    m_noticeTimer.start();
}

// Open rows -----------------------------------------------------------------

void FolderFindingsModel::setOpenSet(std::optional<std::int64_t> index) {
    if (index == m_openSet) return;
    m_openSet = index;
    emit openSetChanged();
}

void FolderFindingsModel::setOpenPair(const std::optional<QString>& id) {
    if (id == m_openPair) return;
    m_openPair = id;
    emit openPairChanged();
}

std::optional<IdenticalSet> FolderFindingsModel::openSetRow() const {
    if (m_sets.isEmpty()) return std::nullopt;
    if (m_openSet) {
        for (const IdenticalSet& s : m_sets)
            if (s.index == *m_openSet) return s;
    }
    return m_sets.front();
}

std::optional<OverlapRow> FolderFindingsModel::openPairRow() const {
    if (m_pairs.isEmpty()) return std::nullopt;
    if (m_openPair) {
        for (const OverlapRow& p : m_pairs)
            if (p.identity() == *m_openPair) return p;
    }
    return m_pairs.front();
}

void FolderFindingsModel::open(const IdenticalSet& set) {
    setOpenSet(set.index);
    if (!m_members.contains(set.index)) members(set);
}

void FolderFindingsModel::openSetAt(int row) {
    if (row >= 0 && row < m_sets.size()) open(m_sets.at(row));
}

void FolderFindingsModel::toggleSetAt(int row) {
    if (row >= 0 && row < m_sets.size()) toggle(m_sets.at(row));
}

QVariantMap FolderFindingsModel::removingForQml() const {
    return m_removing ? progressForQml(*m_removing) : QVariantMap();
}

QVariantMap FolderFindingsModel::lastReportForQml() const {
    return m_lastReport ? reportForQml(*m_lastReport) : QVariantMap();
}

}  // namespace kelvaro::app
