// The identical folder sets and overlapping folder pairs of the open
// duplicate results, paged together, with the folders ticked for deletion
// and the delete of those folders.
#pragma once

#include "awaiting.h"
#include "folderselection.h"
#include "groupscope.h"
#include "scanresults.h"
#include "valuelistmodel.h"

#include <QMap>
#include <QObject>
#include <QTimer>
#include <QVariantMap>
#include <QtQmlIntegration/qqmlintegration.h>

#include <array>
#include <functional>
#include <memory>
#include <optional>

namespace kelvaro::app {

// The roles of an identical folder set.
enum class SetRole {
    setIndex = Qt::UserRole + 1,
    digest,
    count,
    commonParent,
    fileCount,
    bytes,
    reclaimable,
    dirs,
    lockedDirs,
    deletableCount,
    tickState,
    open,
    firstDir,
    anyLocked,
};

// The roles of an overlapping pair of folders.
enum class PairRole {
    pairId = Qt::UserRole + 1,
    relation,
    a,
    b,
    open,
    share,       // the row's share text, "67%"
    sharedSize,  // the larger shared size of the two sides, as text
};

class FolderFindingsModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the duplicate scan model")

    Q_PROPERTY(QString kind READ kindName WRITE setKindName NOTIFY kindChanged FINAL)
    Q_PROPERTY(QString sort READ sortName WRITE setSortName NOTIFY sortChanged FINAL)
    Q_PROPERTY(QString filterText READ filterText WRITE setFilterText NOTIFY filterTextChanged FINAL)
    Q_PROPERTY(double minBytes READ minBytesForQml WRITE setMinBytesForQml NOTIFY minBytesChanged FINAL)
    Q_PROPERTY(bool redundantOnly READ redundantOnly WRITE setRedundantOnly NOTIFY redundantOnlyChanged FINAL)
    Q_PROPERTY(int setsTotal READ setsTotal NOTIFY setsChanged FINAL)
    Q_PROPERTY(int setsPage READ setsPage NOTIFY setsChanged FINAL)
    Q_PROPERTY(int pairsTotal READ pairsTotal NOTIFY pairsChanged FINAL)
    Q_PROPERTY(int pairsPage READ pairsPage NOTIFY pairsChanged FINAL)
    Q_PROPERTY(int currentPage READ currentPage NOTIFY pageShown FINAL)
    Q_PROPERTY(int currentTotal READ currentTotal NOTIFY pageShown FINAL)
    Q_PROPERTY(int currentCount READ currentCount NOTIFY pageShown FINAL)
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged FINAL)
    Q_PROPERTY(int generation READ generation NOTIFY generationChanged FINAL)
    Q_PROPERTY(QString notice READ notice NOTIFY noticeChanged FINAL)
    Q_PROPERTY(int openSet READ openSetForQml WRITE setOpenSetForQml NOTIFY openSetChanged FINAL)
    Q_PROPERTY(QString openPair READ openPairForQml WRITE setOpenPairForQml NOTIFY openPairChanged FINAL)
    Q_PROPERTY(kelvaro::app::FolderSelection selection READ selection NOTIFY selectionChanged FINAL)
    Q_PROPERTY(bool pageFullySelected READ pageFullySelected NOTIFY selectionChanged FINAL)
    Q_PROPERTY(double pageScale READ pageScale NOTIFY setsChanged FINAL)
    // selectionLocations() as rows for the review: {key, label, figures,
    // bytes, largest}.
    Q_PROPERTY(QVariantList locations READ locationsForQml NOTIFY selectionChanged FINAL)
    Q_PROPERTY(QString filterSummary READ filterSummary NOTIFY filterSummaryChanged FINAL)
    Q_PROPERTY(QVariantMap removing READ removingForQml NOTIFY removingChanged FINAL)
    Q_PROPERTY(bool removingPermanently READ removingPermanently NOTIFY removingPermanentlyChanged FINAL)
    Q_PROPERTY(QVariantMap lastReport READ lastReportForQml NOTIFY lastReportChanged FINAL)
    Q_PROPERTY(bool lastReportPermanent READ lastReportPermanent NOTIFY lastReportChanged FINAL)
    Q_PROPERTY(bool hasOnChanged READ hasOnChanged NOTIFY onChangedChanged FINAL)
    Q_PROPERTY(kelvaro::app::ValueListModel* setsModel READ setsModel CONSTANT FINAL)
    Q_PROPERTY(kelvaro::app::ValueListModel* pairsModel READ pairsModel CONSTANT FINAL)

public:
    enum class Kind { identical, overlapping };
    static constexpr int kPageSize = 100;
    static constexpr int kDebounceMs = 200;
    static constexpr int kNoticeMs = 5000;
    static constexpr int kDeletePollMs = 300;

    using ChangeCallback = std::function<QFuture<void>(bool needsRescan)>;

    // Remembers changes of minBytes under "folderMinBytes" (read at creation).
    explicit FolderFindingsModel(std::shared_ptr<ScanResults> results, QObject* parent = nullptr);
    // With a fixed minimum size that is never stored.
    FolderFindingsModel(std::shared_ptr<ScanResults> results, std::uint64_t minBytes, QObject* parent = nullptr);

    // Filters; each setter reloads from the first pages when the value changes.
    Kind kind() const { return m_kind; }
    void setKind(Kind kind);
    SetSort sort() const { return m_sort; }
    void setSort(SetSort sort);
    QString filterText() const { return m_filterText; }
    void setFilterText(const QString& text);
    std::uint64_t minBytes() const { return m_minBytes; }
    void setMinBytes(std::uint64_t bytes);
    bool redundantOnly() const { return m_redundantOnly; }
    void setRedundantOnly(bool on);
    bool remembersSettings() const { return m_remembersSettings; }

    // Pages.
    const QList<IdenticalSet>& sets() const { return m_sets; }
    const QList<OverlapRow>& pairs() const { return m_pairs; }
    int setsTotal() const { return m_setsTotal; }
    int setsPage() const { return m_setsPage; }
    int pairsTotal() const { return m_pairsTotal; }
    int pairsPage() const { return m_pairsPage; }
    int currentPage() const { return m_kind == Kind::overlapping ? m_pairsPage : m_setsPage; }
    int currentTotal() const { return m_kind == Kind::overlapping ? m_pairsTotal : m_setsTotal; }
    int currentCount() const { return int(m_kind == Kind::overlapping ? m_pairs.size() : m_sets.size()); }
    bool loading() const { return m_loading; }
    int generation() const { return m_generation; }
    GroupFilters currentFilters() const;
    QString filterSummary() const;

    void reload(int setsPage, int pairsPage, bool debounce);
    // The current pages again, with every set's copies asked afresh: which
    // of them are protected may have changed.
    void reloadWithFreshCopies();
    Q_INVOKABLE void nextPage();
    Q_INVOKABLE void previousPage();
    void reset();

    // The copies of a set: cached, else fetched when the row lists fewer
    // than the set has, else the row's own list.
    QFuture<QList<IdenticalDir>> members(const IdenticalSet& set);
    const QMap<std::int64_t, QList<IdenticalDir>>& membersCache() const { return m_members; }
    QList<IdenticalDir> copies(const IdenticalSet& set) const;

    QString notice() const { return m_notice.value_or(QString()); }
    bool hasNotice() const { return m_notice.has_value(); }
    Q_INVOKABLE void showNotice(const QString& text);

    // Selection.
    const FolderSelection& selection() const { return m_selection; }
    void setSelection(const FolderSelection& selection);
    int deletableCount(const IdenticalSet& set) const;
    RowState state(const IdenticalSet& set) const;
    bool pageFullySelected() const;
    // Unticks every copy of every set on the page, without any check.
    Q_INVOKABLE void unselectPage();
    // The reclaimable size that fills a set row's meter.
    double pageScale() const;
    FolderSelection::Item selectionItem(const QString& path, const IdenticalSet& set) const;
    QFuture<void> toggle(const IdenticalSet& set);
    bool keepOnly(const IdenticalSet& set, const QString& keeper, const QList<IdenticalDir>& members, bool quiet);
    QFuture<void> selectDuplicatesOnPage();
    QList<Facet> selectionLocations() const;
    QVariantList locationsForQml() const;
    Q_INVOKABLE bool canReview();
    QList<FolderDeleteItem> deleteItems() const;

    // Delete.
    QFuture<void> deleteSelected(bool permanently);
    Q_INVOKABLE void stopDelete();
    const std::optional<DeleteProgress>& removing() const { return m_removing; }
    bool removingPermanently() const { return m_removingPermanently; }
    const std::optional<DeleteReport>& lastReport() const { return m_lastReport; }
    bool lastReportPermanent() const { return m_lastReportPermanent; }
    bool isDeleting() const { return m_removing.has_value(); }
    // Stores a report again (the owner's rescan clears it while the delete
    // that made it is still finishing).
    void restoreReport(const std::optional<DeleteReport>& report, bool permanent);
    // The report card was dismissed.
    Q_INVOKABLE void dismissReport();

    void setOnChanged(ChangeCallback callback);
    bool hasOnChanged() const { return bool(m_onChanged); }
    // Another delete on the same results is running: this model starts none.
    void setOtherDeleteRunning(std::function<bool()> running) { m_otherDeleteRunning = std::move(running); }

    // Open rows of the detail area.
    std::optional<std::int64_t> openSet() const { return m_openSet; }
    void setOpenSet(std::optional<std::int64_t> index);
    std::optional<QString> openPair() const { return m_openPair; }
    void setOpenPair(const std::optional<QString>& id);
    std::optional<OverlapRow> openPairRow() const;
    // The page's set whose index is openSet, else the page's first set.
    std::optional<IdenticalSet> openSetRow() const;
    void open(const IdenticalSet& set);

    // For QML: rows by their place on the page.
    Q_INVOKABLE void toggleSetAt(int row);
    Q_INVOKABLE void openSetAt(int row);
    Q_INVOKABLE void selectDuplicatesOnThisPage() { selectDuplicatesOnPage(); }
    Q_INVOKABLE void deleteSelection(bool permanently) { deleteSelected(permanently); }
    Q_INVOKABLE void clearSelection() { setSelection(FolderSelection()); }

    ValueListModel* setsModel() const { return m_setsModel; }
    ValueListModel* pairsModel() const { return m_pairsModel; }
    const std::shared_ptr<ScanResults>& results() const { return m_results; }

signals:
    void kindChanged();
    void sortChanged();
    void filterTextChanged();
    void minBytesChanged();
    void redundantOnlyChanged();
    void setsChanged();
    void pairsChanged();
    void pageShown();
    void loadingChanged();
    void generationChanged();
    void membersChanged();
    void noticeChanged();
    void openSetChanged();
    void openPairChanged();
    void selectionChanged();
    void filterSummaryChanged();
    void removingChanged();
    void removingPermanentlyChanged();
    void lastReportChanged();
    void onChangedChanged();

private:
    struct Request {
        int generation = 0;
        int setsPage = 0;
        int pairsPage = 0;
        GroupFilters filters;
        SetSort sort = SetSort::reclaim;
    };
    void init();
    void runReload(const Request& request);
    void commit(const Request& request, PageOut<IdenticalSet> sets, PageOut<OverlapRow> pairs);
    void endLoading(int generation);
    void setLoading(bool on);
    void setMembers(QMap<std::int64_t, QList<IdenticalDir>> members);
    void storeMembers(std::int64_t index, const QList<IdenticalDir>& list);
    void setRemoving(const std::optional<DeleteProgress>& removing);
    void pollDelete();
    void finishDelete();
    void selectOnPageFrom(QList<IdenticalSet> candidates, int next, int skipped, Completion done);
    // Ticks the sets of a page whose members are at hand; returns how many
    // could not be ticked.
    using ReadySet = std::pair<IdenticalSet, QList<IdenticalDir>>;
    int tickReady(const QList<ReadySet>& ready);

    QString kindName() const;
    void setKindName(const QString& name);
    QString sortName() const { return setSortRaw(m_sort); }
    void setSortName(const QString& name);
    double minBytesForQml() const { return double(m_minBytes); }
    void setMinBytesForQml(double bytes) { setMinBytes(bytes <= 0 ? 0 : std::uint64_t(bytes)); }
    int openSetForQml() const { return m_openSet ? int(*m_openSet) : -1; }
    void setOpenSetForQml(int index) { setOpenSet(index < 0 ? std::nullopt : std::optional<std::int64_t>(index)); }
    QString openPairForQml() const { return m_openPair.value_or(QString()); }
    void setOpenPairForQml(const QString& id) { setOpenPair(id.isEmpty() ? std::nullopt : std::optional(id)); }
    QVariantMap removingForQml() const;
    QVariantMap lastReportForQml() const;

    std::shared_ptr<ScanResults> m_results;
    bool m_remembersSettings = true;

    Kind m_kind = Kind::identical;
    SetSort m_sort = SetSort::reclaim;
    QString m_filterText;
    std::uint64_t m_minBytes = 1048576;
    bool m_redundantOnly = false;

    QList<IdenticalSet> m_sets;
    int m_setsTotal = 0;
    int m_setsPage = 0;
    QList<OverlapRow> m_pairs;
    int m_pairsTotal = 0;
    int m_pairsPage = 0;
    bool m_loading = false;
    int m_generation = 0;
    QTimer m_reloadTimer;
    Request m_pending;

    QMap<std::int64_t, QList<IdenticalDir>> m_members;
    FolderSelection m_selection;
    std::optional<QString> m_notice;
    QTimer m_noticeTimer;
    std::optional<std::int64_t> m_openSet;
    std::optional<QString> m_openPair;

    std::optional<DeleteProgress> m_removing;
    bool m_removingPermanently = false;
    std::optional<DeleteReport> m_lastReport;
    bool m_lastReportPermanent = false;
    QTimer m_pollTimer;
    ChangeCallback m_onChanged;
    std::function<bool()> m_otherDeleteRunning;

    ValueListModel* m_setsModel = nullptr;
    ValueListModel* m_pairsModel = nullptr;
};

// The report as QML reads it: deleted, freedBytes, skippedChanged,
// failedCount, failed (list of {path, reason}), cancelled, needsRescan.
QVariantMap reportForQml(const DeleteReport& report);
QVariantMap progressForQml(const DeleteProgress& progress);

}  // namespace kelvaro::app
