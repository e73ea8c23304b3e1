/*
 * Runs the paged folder findings. `init` wires the filters, the set and pair pages, the ticked
 * folders and the detail models together. Every filter or page change goes through `reload`, which
 * stamps a new generation and arms a single-shot timer. When the timer fires, `runReload` asks the
 * results for a page of sets and a page of pairs at once. `commit` shows both pages only while the
 * generation still matches, so an answer that arrives after a newer request is dropped. Loading
 * ends for the current generation only, after the open set's copies are fetched if they were not
 * cached. A notice clears itself after `kNoticeMs`.
 */
#include "folderfindingsmodel.h"

#include "foldertexts.h"

#include <algorithm>

namespace kelvaro::app {

FolderFindingsModel::FolderFindingsModel(std::shared_ptr<ScanResults> results, QObject* parent)
    : QObject(parent), m_results(std::move(results)), m_filters(new FolderFilters(this)) {
    init();
}

FolderFindingsModel::FolderFindingsModel(std::shared_ptr<ScanResults> results, std::uint64_t minBytes, QObject* parent)
    : QObject(parent), m_results(std::move(results)), m_filters(new FolderFilters(minBytes, this)) {
    init();
}

void FolderFindingsModel::init() {
    // `TickedFolders` takes `*m_sets`, so the set pages must be made first.
    m_sets = new SetPages(m_results, this);
    m_pairs = new PairPages(this);
    m_ticked = new TickedFolders(*m_sets, m_results, this);
    // The face for no scan and no removals gives `showFigures` a baseline to compare with, so the
    // first real figures emit `overviewChanged`.
    m_overviewFace = folderOverviewFace(std::nullopt, std::nullopt);

    m_reloadTimer.setSingleShot(true);
    // `m_pending` is read when the timer fires. Each `reload` overwrites it, so only the last
    // request made before the timeout is run.
    connect(&m_reloadTimer, &QTimer::timeout, this, [this] { runReload(m_pending); });
    m_noticeTimer.setSingleShot(true);
    m_noticeTimer.setInterval(kNoticeMs);
    connect(&m_noticeTimer, &QTimer::timeout, this, [this] {
        if (!m_notice) return;
        m_notice.reset();
        emit noticeChanged();
    });

    // Any query change sends both kinds back to their first page.
    connect(m_filters, &FolderFilters::queryChanged, this, [this](bool debounce) { reload(0, 0, debounce); });
    connect(m_filters, &FolderFilters::kindChanged, this, &FolderFindingsModel::pageShown);
    connect(m_sets, &SetPages::changed, this, &FolderFindingsModel::pageShown);
    connect(m_pairs, &PairPages::changed, this, &FolderFindingsModel::pageShown);
    // `hasNextPage` and `hasPreviousPage` depend on `m_loading`, so a change of loading also
    // re-announces the page.
    connect(this, &FolderFindingsModel::loadingChanged, this, &FolderFindingsModel::pageShown);

    connect(m_ticked, &TickedFolders::selectionChanged, this, [this] {
        // Both kinds get the same selection, so ticks show the same whichever kind is on screen.
        m_sets->setSelection(m_ticked->selection());
        m_pairs->setSelection(m_ticked->selection());
    });
    using SetsSignal = void (SetPages::*)();
    // The cast gives both member pointers one type so the braced list can be deduced. Either
    // signal makes the ticked folders look at the page again.
    for (SetsSignal signal : {SetsSignal(&SetPages::changed), &SetPages::membersChanged})
        connect(m_sets, signal, m_ticked, &TickedFolders::pageChanged);
    connect(m_ticked, &TickedFolders::notice, this, &FolderFindingsModel::showNotice);
    connect(m_ticked, &TickedFolders::copiesStale, m_sets, &SetPages::forgetMembers);

    // The detail models are made after the pages and ticks they are handed.
    m_setDetail = new SetDetailModel(this);
    m_setDetail->setSets(m_sets);
    m_setDetail->setTicked(m_ticked);
    m_overlapCard = new OverlapCardModel(this);
    m_overlapCard->setPairs(m_pairs);
    m_overlapCard->setTicked(m_ticked);
}

// Paging -------------------------------------------------------------------

int FolderFindingsModel::currentPage() const { return m_filters->overlapping() ? m_pairs->page() : m_sets->page(); }

int FolderFindingsModel::currentTotal() const { return m_filters->overlapping() ? m_pairs->total() : m_sets->total(); }

int FolderFindingsModel::currentCount() const {
    return int(m_filters->overlapping() ? m_pairs->rows().size() : m_sets->rows().size());
}

QString FolderFindingsModel::rangeText() const {
    return foldertext::rangeText(currentPage(), currentCount(), currentTotal());
}

bool FolderFindingsModel::hasNextPage() const {
    // Stays false while loading, so a second click cannot queue a page beyond the one being
    // fetched.
    return !m_loading && currentPage() + 1 < foldertext::pageCount(currentTotal());
}

void FolderFindingsModel::reload(int setsPage, int pairsPage, bool debounce) {
    // Stopping the timer and bumping the generation makes any earlier request, queued or in
    // flight, stale.
    m_reloadTimer.stop();
    ++m_generation;
    emit generationChanged();
    // Filters and sort are captured now, not when the timer fires.
    m_pending = {m_generation, setsPage, pairsPage, m_filters->current(), m_filters->sort()};
    // Even a zero interval defers the query to the event loop, so several reloads in one pass run
    // one query.
    m_reloadTimer.start(debounce ? FolderFilters::kDebounceMs : 0);
}

void FolderFindingsModel::reloadWithFreshCopies() {
    // Emptying the copy cache first makes `commit`'s preload miss, so the open set's copies are
    // asked again.
    m_sets->forgetMembers();
    reload(m_sets->page(), m_pairs->page(), false);
}

void FolderFindingsModel::setLoading(bool on) {
    if (on == m_loading) return;
    m_loading = on;
    emit loadingChanged();
}

void FolderFindingsModel::endLoading(int generation) {
    // A stale answer never clears loading; the newer request owns it.
    if (generation == m_generation && m_loading) setLoading(false);
}

void FolderFindingsModel::runReload(const Request& request) {
    setLoading(true);
    // The offset is computed in 64 bits, so a large page number times `kPageSize` cannot overflow
    // `int`.
    FolderQuery setsQuery{std::int64_t(request.setsPage) * kPageSize, kPageSize, request.filters, request.sort};
    FolderQuery pairsQuery{std::int64_t(request.pairsPage) * kPageSize, kPageSize, request.filters, std::nullopt};
    QFuture<QString> setsAnswer = m_results->identicalSets(setsQuery);
    // Both queries start before either is awaited; the nested `whenDone` below waits for both
    // answers.
    QFuture<QString> pairsAnswer = m_results->overlaps(pairsQuery);
    whenDone(setsAnswer, this, [this, request, pairsAnswer](Outcome<QString> sets) {
        whenDone(pairsAnswer, this, [this, request, sets](Outcome<QString> pairs) {
            PageOut<IdenticalSet> setsPage;
            PageOut<OverlapRow> pairsPage;
            // When both queries fail, the sets error is the one shown.
            QString error = sets.ok() ? pairs.error : sets.error;
            if (error.isEmpty()) {
                try {
                    setsPage = decodeAnswer<PageOut<IdenticalSet>>(*sets.value);
                    pairsPage = decodeAnswer<PageOut<OverlapRow>>(*pairs.value);
                } catch (...) {
                    // A decoding failure becomes an error text like an engine error.
                    error = failureText(std::current_exception());
                }
            }
            if (!error.isEmpty()) {
                // Only the current request shows a notice. `endLoading` itself ignores a stale
                // generation.
                if (request.generation == m_generation) showNotice(error);
                endLoading(request.generation);
                return;
            }
            // A stale success is dropped silently; loading stays on for the newer request.
            if (request.generation != m_generation) return;
            commit(request, std::move(setsPage), std::move(pairsPage));
        });
    });
}

void FolderFindingsModel::commit(const Request& request, PageOut<IdenticalSet> sets, PageOut<OverlapRow> pairs) {
    // The page is past the end when it is empty while rows exist, for example after deletes shrink
    // the total. With a hypothetical 20 rows per page, a request for page 3 with total 41 is fixed
    // to (41-1)/20 = 2.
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
    // Both kinds are shown, even the one not on screen, so switching kind needs no query.
    m_sets->show(std::move(sets.rows), int(sets.total), request.setsPage);
    m_pairs->show(std::move(pairs.rows), int(pairs.total), request.pairsPage);

    // The open set's copies (else the first set's) come with the page.
    const std::optional<IdenticalSet> preload = m_sets->openRow();
    // With no row, or with copies already cached, loading ends at once.
    if (!preload || m_sets->membersCache().contains(preload->index)) {
        endLoading(request.generation);
        return;
    }
    // Otherwise loading stays on until the copies arrive, whether or not that fetch succeeds.
    whenDone(m_sets->members(*preload), this,
             [this, generation = request.generation](Outcome<QList<IdenticalDir>>) { endLoading(generation); });
}

void FolderFindingsModel::nextPage() {
    if (currentPage() + 1 >= foldertext::pageCount(currentTotal())) return;
    // Only the kind on screen moves; the other kind keeps its page.
    if (m_filters->overlapping()) reload(m_sets->page(), m_pairs->page() + 1, false);
    else reload(m_sets->page() + 1, m_pairs->page(), false);
}

void FolderFindingsModel::previousPage() {
    if (currentPage() < 1) return;
    if (m_filters->overlapping()) reload(m_sets->page(), m_pairs->page() - 1, false);
    else reload(m_sets->page() - 1, m_pairs->page(), false);
}

void FolderFindingsModel::reset() {
    // New results must not receive answers for the old ones, so the generation moves on as in
    // `reload`.
    m_reloadTimer.stop();
    ++m_generation;
    emit generationChanged();
    m_sets->clear();
    m_pairs->clear();
    m_ticked->reset();
    // `setLoading` is called directly here, because the bumped generation would make `endLoading`
    // refuse.
    setLoading(false);
}

void FolderFindingsModel::showNotice(const QString& text) {
    // Repeating the same text restarts the timer without a signal.
    if (m_notice != text) {
        m_notice = text;
        emit noticeChanged();
    }
    // Restarting the timer runs the full `kNoticeMs` from the latest notice.
    m_noticeTimer.start();
}

// The results as a whole -------------------------------------------------------

void FolderFindingsModel::setScanFigures(const std::optional<ScanOverview>& overview,
                                         const std::optional<RemovedStatus>& removed) {
    m_scan = overview;
    m_removed = removed;
    showFigures();
}

void FolderFindingsModel::showFigures() {
    const FolderOverviewFace face = folderOverviewFace(m_scan, m_removed);
    // The defaulted `==` compares every text, so unchanged figures emit nothing.
    if (face == m_overviewFace) return;
    m_overviewFace = face;
    emit overviewChanged();
}

}  // namespace kelvaro::app
