// The folder findings of the open duplicate results, as the duplicate
// folders screen reads them: its filters, the page of identical sets and the
// page of overlapping pairs asked for together, the ticked folders with
// their delete, the notice band and the figures of the results as a whole.
#pragma once

#include "folderfilters.h"
#include "folderoverview.h"
#include "foldertexts.h"
#include "overlapcardmodel.h"
#include "pairpages.h"
#include "scanresults.h"
#include "setdetailmodel.h"
#include "setpages.h"
#include "tickedfolders.h"

#include <QObject>
#include <QTimer>
#include <QtQmlIntegration/qqmlintegration.h>

#include <memory>
#include <optional>

namespace kelvaro::app {

class FolderFindingsModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the duplicate scan model")

    Q_PROPERTY(kelvaro::app::FolderFilters* filters READ filters CONSTANT FINAL)
    Q_PROPERTY(kelvaro::app::SetPages* sets READ sets CONSTANT FINAL)
    Q_PROPERTY(kelvaro::app::PairPages* pairs READ pairs CONSTANT FINAL)
    Q_PROPERTY(kelvaro::app::TickedFolders* ticked READ ticked CONSTANT FINAL)
    // The detail pane of the open set and the card of the open pair.
    Q_PROPERTY(kelvaro::app::SetDetailModel* setDetail READ setDetail CONSTANT FINAL)
    Q_PROPERTY(kelvaro::app::OverlapCardModel* overlapCard READ overlapCard CONSTANT FINAL)
    Q_PROPERTY(kelvaro::app::FolderOverviewFace overview READ overview NOTIFY overviewChanged FINAL)
    // The page of the kind shown.
    Q_PROPERTY(int currentCount READ currentCount NOTIFY pageShown FINAL)
    Q_PROPERTY(QString rangeText READ rangeText NOTIFY pageShown FINAL)
    Q_PROPERTY(bool hasPreviousPage READ hasPreviousPage NOTIFY pageShown FINAL)
    Q_PROPERTY(bool hasNextPage READ hasNextPage NOTIFY pageShown FINAL)
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged FINAL)
    Q_PROPERTY(QString notice READ notice NOTIFY noticeChanged FINAL)

public:
    using Kind = FolderFilters::Kind;
    static constexpr int kPageSize = foldertext::kPageRows;
    static constexpr int kNoticeMs = 5000;

    // Remembers changes of the smallest size under "folderMinBytes" (read
    // at creation).
    explicit FolderFindingsModel(std::shared_ptr<ScanResults> results, QObject* parent = nullptr);
    // With a fixed smallest size that is never stored.
    FolderFindingsModel(std::shared_ptr<ScanResults> results, std::uint64_t minBytes, QObject* parent = nullptr);

    FolderFilters* filters() const { return m_filters; }
    SetPages* sets() const { return m_sets; }
    PairPages* pairs() const { return m_pairs; }
    TickedFolders* ticked() const { return m_ticked; }
    SetDetailModel* setDetail() const { return m_setDetail; }
    OverlapCardModel* overlapCard() const { return m_overlapCard; }

    int currentPage() const;
    int currentTotal() const;
    int currentCount() const;
    QString rangeText() const;
    bool hasPreviousPage() const { return currentPage() > 0 && !m_loading; }
    bool hasNextPage() const;
    bool loading() const { return m_loading; }
    int generation() const { return m_generation; }

    void reload(int setsPage, int pairsPage, bool debounce);
    // The current pages again, with every set's copies asked afresh: which
    // of them are protected may have changed.
    void reloadWithFreshCopies();
    Q_INVOKABLE void nextPage();
    Q_INVOKABLE void previousPage();
    // New results, or none: empty pages, no ticks, no report.
    void reset();

    QString notice() const { return m_notice.value_or(QString()); }
    bool hasNotice() const { return m_notice.has_value(); }
    Q_INVOKABLE void showNotice(const QString& text);

    // The results as a whole, as the owner has them: the scan's figures and
    // the removals since.
    void setScanFigures(const std::optional<ScanOverview>& overview, const std::optional<RemovedStatus>& removed);
    FolderOverviewFace overview() const { return m_overviewFace; }

    // What the duplicate scan model asks of the folder side.
    int setsPage() const { return m_sets->page(); }
    int pairsPage() const { return m_pairs->page(); }
    DeleteRun* deleteRun() const { return m_ticked->run(); }
    void setOnChanged(TickedFolders::ChangeCallback callback) { m_ticked->setOnChanged(std::move(callback)); }

    const std::shared_ptr<ScanResults>& results() const { return m_results; }

signals:
    void pageShown();
    void loadingChanged();
    void generationChanged();
    void noticeChanged();
    void overviewChanged();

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
    void showFigures();

    std::shared_ptr<ScanResults> m_results;
    FolderFilters* m_filters = nullptr;
    SetPages* m_sets = nullptr;
    PairPages* m_pairs = nullptr;
    TickedFolders* m_ticked = nullptr;
    SetDetailModel* m_setDetail = nullptr;
    OverlapCardModel* m_overlapCard = nullptr;

    bool m_loading = false;
    int m_generation = 0;
    QTimer m_reloadTimer;
    Request m_pending;
    std::optional<QString> m_notice;
    QTimer m_noticeTimer;

    std::optional<ScanOverview> m_scan;
    std::optional<RemovedStatus> m_removed;
    FolderOverviewFace m_overviewFace;
};

}  // namespace kelvaro::app
