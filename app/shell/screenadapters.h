// The screen models of the program seen through the shell's ports.
#pragma once

#include "diskspaceviewmodel.h"
#include "duplicatescanviewmodel.h"
#include "screenports.h"

namespace kelvaro::app {

// The duplicate screens' own model, owned by the adapter.
class DuplicatesAdapter final : public DuplicatesPort {
    Q_OBJECT
public:
    // Builds the duplicate-scan model with this adapter as its parent, so the model lives and dies
    // with the adapter.
    explicit DuplicatesAdapter(QObject* parent = nullptr);
    // Hands out the owned model, which stays owned by the adapter.
    QObject* screenModel() override { return m_model; }
    ScanStatus status() const override { return m_model->status(); }
    std::optional<ScanOverview> overview() const override { return m_model->overview(); }
    std::optional<RemovedStatus> removedSince() const override { return m_model->removedSince(); }
    QString savedResultsNotice() const override { return m_model->savedResultsNotice(); }
    QFuture<void> restore() override { return m_model->restore(); }
    void newScan() override { m_model->newScan(); }
    // Folders go to the model's setup part, not to the model itself.
    void setFolders(const QStringList& paths) override { m_model->setup()->setFolders(paths); }
    void startWithFolder(const QString& folder) override { m_model->startWithFolder(folder); }
    void setOnCompare(std::function<void(const QString&, const QString&)> link) override;

private:
    // Set in the constructor and deleted through the Qt parent link.
    DuplicateScanViewModel* m_model;
};

// The disk-space screen's own model, owned by the adapter.
class DiskSpaceAdapter final : public DiskSpacePort {
    Q_OBJECT
public:
    // Builds the disk-space model as a child of the adapter.
    explicit DiskSpaceAdapter(QObject* parent = nullptr);
    QObject* screenModel() override { return m_model; }
    ScanStatus status() const override { return m_model->scan()->status(); }
    std::optional<SpaceOverviewFacts> overview() const override;
    std::optional<QString> volumeName() const override { return m_model->header()->volumeName(); }
    std::optional<SpaceHistoryFacts> history() const override;
    std::optional<QList<SpaceSuggestionFacts>> suggestions() const override;
    SpaceTrayFacts tray() const override;
    QString savedResultsNotice() const override { return m_model->header()->savedResultsNotice(); }
    // Restoring this screen means reopening the saved disk-space results.
    QFuture<void> restore() override { return m_model->reopenSaved(); }
    void showSuggestions(SpaceSuggestKey key) override;
    void reviewTray() override { m_model->reviewTray(); }
    // The port's signed id is cast, as it stands, to the model's unsigned type.
    void openNode(std::int64_t id) override { m_model->open(std::uint64_t(id)); }
    void setOnFindDuplicates(std::function<void(const QString&)> link) override;

private:
    // Owned through the Qt parent link, like the duplicates model.
    DiskSpaceViewModel* m_model;
};

}  // namespace kelvaro::app
