// The duplicate results' group pages: the page of groups on show under its
// filters, the page it is on with its range, and the group opened in the
// detail.
#pragma once

#include "duplicatetexts.h"
#include "filefilters.h"
#include "groupdetailface.h"
#include "groupscope.h"
#include "scanresults.h"
#include "valuelistmodel.h"

#include <QDateTime>
#include <QObject>
#include <QTimer>
#include <QVariant>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>
#include <memory>
#include <optional>

namespace kelvaro::app {

// One file of a group row, as its `files` role lists them.
struct GroupFileFace {
    Q_GADGET
    QML_VALUE_TYPE(groupFileFace)
    Q_PROPERTY(QString path MEMBER path)
    Q_PROPERTY(QDateTime modified MEMBER modified)
public:
    // The path's key (pathkey.h), which keeps its exact bytes.
    QString path;
    QDateTime modified;
    bool operator==(const GroupFileFace&) const = default;
};

// The roles of a group row.
enum class GroupRole {
    hash = Qt::UserRole + 1,
    count,
    size,
    savings,
    // GroupFileFace values, in the group's order.
    files,
    keeper,
    locked,
    targets,
    bulk,
    deleteIndices,
    rowState,
    ticks,
    open,
    displayName,
    reclaim,
    // The name's tooltip when it is not valid text (with the note that says
    // so), else empty.
    nameToolTip,
};

class GroupPages : public QObject, public GroupScope {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The duplicate scan model owns its group pages.")
    Q_PROPERTY(kelvaro::app::ValueListModel* rows READ rowsModel CONSTANT FINAL)
    Q_PROPERTY(double total READ totalForQml NOTIFY rowsChanged FINAL)
    Q_PROPERTY(int page READ page NOTIFY rowsChanged FINAL)
    Q_PROPERTY(int pageCount READ pageCount NOTIFY rowsChanged FINAL)
    // "101–200 of 1,234", "none" without groups.
    Q_PROPERTY(QString rangeText READ rangeText NOTIFY rowsChanged FINAL)
    Q_PROPERTY(bool loadingPage READ loadingPage NOTIFY loadingPageChanged FINAL)
    // The sort, path, size and facet filters the page is asked for under.
    Q_PROPERTY(kelvaro::app::FileFilters* filters READ filters CONSTANT FINAL)
    Q_PROPERTY(int pageGeneration READ pageGeneration NOTIFY pageGenerationChanged FINAL)
    Q_PROPERTY(QVariant openHash READ openHashForQml WRITE setOpenHashForQml NOTIFY openHashChanged FINAL)
    // The group the detail shows: the open one, else the page's first;
    // empty while the page has no rows.
    Q_PROPERTY(kelvaro::app::GroupDetailFace openRow READ openRowFace NOTIFY openRowChanged FINAL)
    // Its page row, -1 while the page has no rows: the group list's current
    // row. Announced once a new page's rows are in the list, so a view never
    // reads it against the old rows.
    Q_PROPERTY(int openRowIndex READ openRowIndex NOTIFY openRowChanged FINAL)

public:
    static constexpr int kPageSize = duptexts::kPageRows;
    static constexpr int kDebounceMs = 200;

    // Over `results`, with the rows' ticks and kept copies as `marks` says;
    // nothing is asked for while `hasResults` says there are none.
    GroupPages(std::shared_ptr<ScanResults> results, const RowMarks& marks, std::function<bool()> hasResults,
               QObject* parent = nullptr);

    const QList<GroupRow>& rows() const override { return m_rows; }
    std::int64_t total() const { return m_total; }
    int page() const { return m_page; }
    int pageCount() const;
    bool loadingPage() const { return m_loadingPage; }
    QString rangeText() const;
    FileFilters* filters() const override { return m_filters; }
    int pageGeneration() const { return m_pageGeneration; }
    const std::optional<QString>& openHash() const { return m_openHash; }
    void setOpenHash(const std::optional<QString>& hash);
    bool hasResults() const override { return m_hasResults(); }

    // The first page again under the current filters, and the facets and
    // tree with it; nothing without results.
    void reload(bool debounce);
    // The page on show again (its ticks, keepers and counts followed a
    // change of the selection or the keep rules).
    Q_INVOKABLE void selectionChanged() override;
    // The selection's marks changed: the ticks shown follow at once.
    void marksChanged();
    Q_INVOKABLE void nextPage();
    Q_INVOKABLE void previousPage();
    Q_INVOKABLE void scheduleReload(int page, bool debounce);
    int openRowIndex() const;
    GroupDetailFace openRowFace() const;
    // Opens the group at `row` of the page; a row outside the page does nothing.
    Q_INVOKABLE void openRowAt(int row);
    // Drops what the closed results showed; no page about them lands.
    void reset();

    ValueListModel* rowsModel() const { return m_rowsModel; }

signals:
    void rowsChanged();
    // The first page was asked for again under new filters: the facets and
    // the folder tree follow them.
    void reloaded();
    // A page came in that was asked for under the keep rules of
    // `keepGeneration`; before rowsChanged.
    void pageArrived(int keepGeneration);
    // A page could not be loaded: the message says why.
    void loadFailed(const QString& message);
    void loadingPageChanged();
    void pageGenerationChanged();
    void openHashChanged();
    void openRowChanged();

private:
    void loadPage(int page, int generation);
    void setLoadingPage(bool on);
    void bumpPageGeneration();
    QVariant rowValue(int row, int role) const;
    double totalForQml() const { return double(m_total); }
    static QVariant optionalForQml(const std::optional<QString>& v) { return v ? QVariant(*v) : QVariant(); }
    static std::optional<QString> optionalFromQml(const QVariant& v);
    QVariant openHashForQml() const { return optionalForQml(m_openHash); }
    void setOpenHashForQml(const QVariant& v) { setOpenHash(optionalFromQml(v)); }

    std::shared_ptr<ScanResults> m_results;
    const RowMarks& m_marks;
    std::function<bool()> m_hasResults;
    QList<GroupRow> m_rows;
    std::int64_t m_total = 0;
    bool m_loadingPage = false;
    FileFilters* m_filters = nullptr;
    int m_pageGeneration = 0;
    QTimer m_reloadTimer;
    int m_pendingPage = 0;
    int m_pendingGeneration = 0;
    int m_page = 0;
    std::optional<QString> m_openHash;
    ValueListModel* m_rowsModel = nullptr;
};

}  // namespace kelvaro::app
