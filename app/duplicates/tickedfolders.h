// The folders ticked for deletion on the duplicate folders screen: ticking
// whole sets of the page, the review's figures and locations, and the
// delete of the ticked folders with its progress and report.
#pragma once

#include "awaiting.h"
#include "deleterun.h"
#include "folderselection.h"
#include "scanresults.h"
#include "setcopies.h"
#include "valuelistmodel.h"

#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>
#include <memory>
#include <optional>

namespace kelvaro::app {

// The roles of one location of the review: the folder holding ticked
// folders, its label from home, its figures and its bar's share.
enum class LocationRole { key = Qt::UserRole + 1, label, figures, bytes, largest };

class TickedFolders : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the folder findings model")
    Q_PROPERTY(kelvaro::app::FolderSelection selection READ selection NOTIFY selectionChanged FINAL)
    // The ticked folders inside no other ticked folder: what goes.
    Q_PROPERTY(int outermostCount READ outermostCount NOTIFY selectionChanged FINAL)
    Q_PROPERTY(QString figures READ figures NOTIFY selectionChanged FINAL)
    Q_PROPERTY(bool pageFullySelected READ pageFullySelected NOTIFY pageTicksChanged FINAL)
    Q_PROPERTY(kelvaro::app::ValueListModel* locations READ locationsModel CONSTANT FINAL)
    // The delete of the ticked folders: its progress, Stop and report.
    Q_PROPERTY(kelvaro::app::DeleteRun* run READ run CONSTANT FINAL)

public:
    using ChangeCallback = std::function<QFuture<void>(bool needsRescan)>;

    TickedFolders(SetCopies& sets, std::shared_ptr<ScanResults> results, QObject* parent = nullptr);

    const FolderSelection& selection() const { return m_selection; }
    void setSelection(const FolderSelection& selection);
    // A tick the rules refuse: the reason goes to the notice band.
    void refuse(const QString& reason) { emit notice(reason); }
    int outermostCount() const { return int(m_selection.outermost().size()); }
    QString figures() const;

    // Ticking whole sets of the page.
    bool pageFullySelected() const;
    // The page's sets or their copies changed.
    void pageChanged() { emit pageTicksChanged(); }
    // Unticks every copy of every set on the page, without any check.
    Q_INVOKABLE void unselectPage();
    FolderSelection::Item selectionItem(const QString& path, const IdenticalSet& set) const;
    QFuture<void> toggle(const IdenticalSet& set);
    Q_INVOKABLE void toggleSetAt(int row);
    bool keepOnly(const IdenticalSet& set, const QString& keeper, const QList<IdenticalDir>& members, bool quiet);
    QFuture<void> selectDuplicatesOnPage();
    Q_INVOKABLE void selectDuplicatesOnThisPage() { selectDuplicatesOnPage(); }
    Q_INVOKABLE void clearSelection() { setSelection(FolderSelection()); }

    // The review.
    QList<Facet> selectionLocations() const;
    ValueListModel* locationsModel() const { return m_locations; }
    Q_INVOKABLE bool canReview();
    QList<FolderDeleteItem> deleteItems() const;

    // Delete.
    QFuture<void> deleteSelected(bool permanently);
    Q_INVOKABLE void deleteSelection(bool permanently) { deleteSelected(permanently); }
    DeleteRun* run() const { return m_run; }
    // New results: no ticks, no report.
    void reset();

    // Removed folders change what the owner shows: it is told, and the
    // delete ends when it has caught up.
    void setOnChanged(ChangeCallback callback) { m_onChanged = std::move(callback); }

signals:
    void selectionChanged();
    void pageTicksChanged();
    // A refusal or a failure for the screen's notice band.
    void notice(const QString& text);
    // The copies of every set are to be asked afresh.
    void copiesStale();

private:
    using ReadySet = std::pair<IdenticalSet, QList<IdenticalDir>>;
    void selectOnPageFrom(QList<IdenticalSet> candidates, int next, int skipped, Completion done);
    // Ticks the sets of a page whose members are at hand; returns how many
    // could not be ticked.
    int tickReady(const QList<ReadySet>& ready);

    SetCopies& m_sets;
    std::shared_ptr<ScanResults> m_results;
    FolderSelection m_selection;
    QList<Facet> m_locationRows;
    ValueListModel* m_locations = nullptr;
    DeleteRun* m_run = nullptr;
    ChangeCallback m_onChanged;
};

}  // namespace kelvaro::app
