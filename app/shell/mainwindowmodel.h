// The state of one main window: its three screen models, made once, its
// table of screens, the shared selected tab, the links between the screens
// and the status line.
#pragma once

#include "comparefoldersviewmodel.h"
#include "diskspaceviewmodel.h"
#include "duplicatescanviewmodel.h"
#include "screenlist.h"
#include "screenports.h"
#include "statusline.h"

#include <QObject>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>

#include <memory>

namespace kelvaro::app {

// The three models of a new main window.
struct ScreenModels {
    std::unique_ptr<ComparePort> compare;
    std::unique_ptr<DuplicatesPort> duplicates;
    std::unique_ptr<DiskSpacePort> diskSpace;
};

// The models a main window of the program makes.
ScreenModels makeProgramModels();

class MainWindowModel : public WindowPorts {
    Q_OBJECT
    QML_ELEMENT
    // The raw text of the shown tab, shared by every main window through
    // "selectedTab"; an unknown or absent text reads "compare".
    Q_PROPERTY(QString selectedTab READ selectedTab WRITE setSelectedTab NOTIFY selectedTabChanged FINAL)
    // The screens in the order of the tabs, each with this window's model.
    Q_PROPERTY(kelvaro::app::ScreenList* screens READ screens CONSTANT FINAL)
    // The state text at the left of the status line: how the last compare
    // went, whichever tab is shown.
    Q_PROPERTY(QString scanState READ scanState NOTIFY statusLineChanged FINAL)
    // "idle", "scanning", "complete" or "error": the compare model's status,
    // which colours the dot beside the state text.
    Q_PROPERTY(QString compareStatus READ compareStatus NOTIFY statusLineChanged FINAL)
    Q_PROPERTY(QString summary READ summary NOTIFY statusLineChanged FINAL)
    Q_PROPERTY(bool showsClearResults READ showsClearResults NOTIFY statusLineChanged FINAL)
    Q_PROPERTY(bool canCompare READ canCompare NOTIFY statusLineChanged FINAL)
    Q_PROPERTY(QString version READ version CONSTANT FINAL)

public:
    explicit MainWindowModel(QObject* parent = nullptr);
    MainWindowModel(ScreenModels models, QObject* parent);
    ~MainWindowModel() override;

    QString selectedTab() const;
    void setSelectedTab(const QString& raw) override;
    AppTab tab() const;
    // Each screen's model; a ...ViewModel is none when the window's model of
    // that screen has another kind.
    QObject* compareModel() const { return m_models.compare->screenModel(); }
    CompareFoldersViewModel* compareViewModel() const { return qobject_cast<CompareFoldersViewModel*>(compareModel()); }
    QObject* duplicatesModel() const { return m_models.duplicates->screenModel(); }
    DuplicateScanViewModel* duplicatesViewModel() const {
        return qobject_cast<DuplicateScanViewModel*>(duplicatesModel());
    }
    QObject* diskSpaceModel() const { return m_models.diskSpace->screenModel(); }
    DiskSpaceViewModel* diskSpaceViewModel() const { return qobject_cast<DiskSpaceViewModel*>(diskSpaceModel()); }
    ComparePort& compare() const { return *m_models.compare; }
    DuplicatesPort& duplicates() const override { return *m_models.duplicates; }
    DiskSpacePort& diskSpace() const override { return *m_models.diskSpace; }
    ScreenList* screens() const { return m_screens; }
    // A folder from the disk-space screen that the duplicate screen has not
    // taken yet; empty for none.
    QString duplicatesSeed() const { return m_seed; }
    QString scanState() const { return m_scanState; }
    QString compareStatus() const;
    QString summary() const;
    bool showsClearResults() const;
    bool canCompare() const;
    QString version() const { return m_version; }
    std::uint64_t totalFilesScanned() const { return m_totalFiles; }

    // Sets the links between the screens: a folder from the disk-space map
    // to the duplicate screen, two folders from the duplicate screens to the
    // compare screen.
    Q_INVOKABLE void linkScreens();
    Q_INVOKABLE void clearResults();
    Q_INVOKABLE void compareFolders();

signals:
    void selectedTabChanged();
    void statusLineChanged();

private:
    void onCompareStatus();
    void onCompareFolders();
    QObject* screenModel(AppTab tab);
    // The duplicate screen takes the seed once the restore of its showing
    // has ended: as soon as it is shown, or at once when it is already.
    void seedDuplicates(const QString& folder);
    void onDuplicatesRestored();
    void takeDuplicatesSeed();

    ScreenModels m_models;
    ScreenList* m_screens = nullptr;
    QString m_seed;
    // The tab last seen, and whether the duplicate screen's restore has
    // ended since that tab was chosen.
    AppTab m_tab = AppTab::compare;
    bool m_duplicatesRestored = false;
    QString m_scanState = QStringLiteral("Ready");
    std::uint64_t m_totalFiles = 0;
    QString m_version;
};

}  // namespace kelvaro::app
