// The page of identical folder sets on show: its rows as the set list reads
// them, the total past the page, the open set, and the copies of each set
// as far as they were fetched.
#pragma once

#include "awaiting.h"
#include "folderpages.h"
#include "scanresults.h"
#include "setcopies.h"

#include <QHash>
#include <QMap>
#include <QPromise>
#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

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
    name,         // the first copy's last component, as shown
    place,        // "in ~/Pictures"
    filesText,    // " · 3 files"
    countText,    // the copies, grouped
    sizeText,     // the size of one copy
    reclaimText,  // what it frees, or "none" when no copy may go
    reclaims,     // some copy may go: the reclaim text is green
    meter,        // what it frees over the page's largest, 0...1
};

// The base is named in full: the QML type registration finds it by that name.
class SetPages : public kelvaro::app::FolderPages, public SetCopies {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the folder findings model")
    // The open set's index, -1 for none (the page's first set is shown).
    Q_PROPERTY(int openSet READ openSetForQml WRITE setOpenSetForQml NOTIFY openSetChanged FINAL)
    // The page row of the set the detail shows (openRow), -1 while the page
    // has none: the set list's current row. Announced once a new page's
    // rows are in the list, so a view never reads it against the old rows.
    Q_PROPERTY(int openRowIndex READ openRowIndex NOTIFY openRowChanged FINAL)

public:
    SetPages(std::shared_ptr<ScanResults> results, QObject* parent = nullptr);

    const QList<IdenticalSet>& rows() const { return m_sets; }

    // A page arrived: its rows replace the list (inside the list model's
    // reset), and the copies fetched for sets no longer on it are dropped.
    void show(QList<IdenticalSet> rows, int total, int page);
    void clear();

    // SetCopies.
    const QList<IdenticalSet>& pageSets() const override { return m_sets; }
    QList<IdenticalDir> copies(const IdenticalSet& set) const override;
    QFuture<QList<IdenticalDir>> members(const IdenticalSet& set) override;
    const QMap<std::int64_t, QList<IdenticalDir>>& membersCache() const { return m_members; }
    // Every set's copies are asked afresh: which are protected may have changed.
    void forgetMembers();

    std::optional<std::int64_t> openSet() const { return m_openSet; }
    void setOpenSet(std::optional<std::int64_t> index);
    // The page's set whose index is openSet, else the page's first set.
    std::optional<IdenticalSet> openRow() const;
    int openRowIndex() const;
    void open(const IdenticalSet& set);
    // Opens the set of this page row.
    Q_INVOKABLE void openAt(int row);

signals:
    void membersChanged();
    void openSetChanged();
    // openRow and openRowIndex may have changed: another set was opened, or
    // the rows were replaced.
    void openRowChanged();

private:
    QVariant data(const IdenticalSet& set, SetRole role) const;
    void setMembers(QMap<std::int64_t, QList<IdenticalDir>> members);
    void storeMembers(std::int64_t index, const QList<IdenticalDir>& list);
    int openSetForQml() const { return m_openSet ? int(*m_openSet) : -1; }
    void setOpenSetForQml(int index) { setOpenSet(index < 0 ? std::nullopt : std::optional<std::int64_t>(index)); }

    std::shared_ptr<ScanResults> m_results;
    QList<IdenticalSet> m_sets;
    double m_scale = 1;
    QMap<std::int64_t, QList<IdenticalDir>> m_members;
    // The sets whose copies are being asked for, with the answer's promise.
    QHash<std::int64_t, std::shared_ptr<QPromise<QList<IdenticalDir>>>> m_asking;
    std::optional<std::int64_t> m_openSet;
};

}  // namespace kelvaro::app
