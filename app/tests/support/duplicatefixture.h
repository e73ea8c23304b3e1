// Duplicate models for screen tests and shots. `DuplicateFixture`: a model
// over the fake engine and fake results with many groups (long paths,
// four-digit counts, locked groups, clones), runs and deletes that can be
// held, canned plans and reports. `DuplicateEngineFixture`: a model on the
// real engine over a small temporary tree, with the temporary Trash.
#pragma once

#include "duplicatescanviewmodel.h"
#include "fakeengine.h"
#include "fakeresults.h"

#include <QObject>
#include <QTemporaryDir>

#include <atomic>
#include <memory>
#include <mutex>

namespace kelvaro::app::test {

class DuplicateFixture : public QObject {
    Q_OBJECT
    Q_PROPERTY(kelvaro::app::DuplicateScanViewModel* viewModel READ viewModel CONSTANT FINAL)

public:
    explicit DuplicateFixture(QObject* parent = nullptr);
    ~DuplicateFixture() override;

    DuplicateScanViewModel* viewModel() { return m_model.get(); }

    // How many groups the results hold (default 1,234); applies to the next
    // page loads.
    Q_INVOKABLE void setGroupCount(int groups);
    // These groups ("h5", ...) are gone from the next page loads, as a
    // delete leaves them: the groups after them move up.
    Q_INVOKABLE void removeGroups(const QStringList& hashes);
    // The overview's roots, datalessSkipped and whether folders were analysed.
    Q_INVOKABLE void setOverview(const QStringList& roots, double dataless, bool folders);
    // The scan could not read `count` entries (folders and files under the
    // roots, with every reason); applies to the next scan.
    Q_INVOKABLE void setSkipped(int count);
    // The plan preview's answer (JSON), or "" for a failed plan query.
    Q_INVOKABLE void setPlan(const QString& json);
    // The delete's report (JSON), or "" for a failed delete.
    Q_INVOKABLE void setReport(const QString& json);
    // The next export fails with this text.
    Q_INVOKABLE void failExport(const QString& text);
    // A scan that finishes at once and opens the results; the first page is
    // in when `viewModel.pages.rows.count` is set.
    Q_INVOKABLE void scan();
    // The next runs fail ("Could not complete the scan.").
    Q_INVOKABLE void failRuns();
    // Saved results the engine refuses, then the model's restore.
    Q_INVOKABLE void restoreDamaged();
    // The next runs stop inside the engine until releaseRun().
    Q_INVOKABLE void holdRuns();
    // Blocks until a held run is inside the engine, then lets the model take
    // one progress snapshot.
    Q_INVOKABLE void waitForHeldRun(int files, const QString& path);
    Q_INVOKABLE void releaseRun();
    // The next plan query waits until releasePlan().
    Q_INVOKABLE void holdPlan();
    Q_INVOKABLE void releasePlan();
    // The next delete waits inside the engine until releaseDelete(); the
    // engine's progress reads `done` of `total` meanwhile.
    Q_INVOKABLE void holdDelete(double done, double total);
    Q_INVOKABLE void releaseDelete();
    // The calls the results received with this name, and the last one's text.
    Q_INVOKABLE int callCount(const QString& name) const;
    Q_INVOKABLE QString lastCall(const QString& name) const;
    Q_INVOKABLE int cancelCount() const { return m_fake.cancels(); }
    Q_INVOKABLE int runCount() const;

    static void registerTypes();

private:
    void release(std::shared_ptr<FakeResults::Gate>& gate);

    FakeEngine m_engine;
    FakeResults m_fake;
    std::shared_ptr<std::atomic<int>> m_groups = std::make_shared<std::atomic<int>>(1234);
    // The groups removed, by number, ascending; read on the results' thread.
    struct Removed {
        std::mutex lock;
        QList<int> numbers;
    };
    std::shared_ptr<Removed> m_removed = std::make_shared<Removed>();
    int m_skipped = 0;
    std::shared_ptr<FakeResults::Gate> m_planGate;
    std::shared_ptr<FakeResults::Gate> m_deleteGate;
    int m_held = 0;
    std::unique_ptr<DuplicateScanViewModel> m_model;
};

class DuplicateEngineFixture : public QObject {
    Q_OBJECT
    Q_PROPERTY(kelvaro::app::DuplicateScanViewModel* viewModel READ viewModel CONSTANT FINAL)
    Q_PROPERTY(QString root READ root CONSTANT FINAL)

public:
    explicit DuplicateEngineFixture(QObject* parent = nullptr);
    ~DuplicateEngineFixture() override;

    DuplicateScanViewModel* viewModel() { return m_model.get(); }
    // The scanned tree: three copies of one file, two of another, one
    // unique file, and one folder copied whole.
    QString root() const { return m_dir.filePath(QStringLiteral("tree")); }
    // The names in the temporary Trash's files folder.
    Q_INVOKABLE QStringList trashedNames() const;
    // Whether a file or folder of the tree (relative path) still exists.
    Q_INVOKABLE bool exists(const QString& relative) const;
    // The top folders of the saved results, as written beside them; empty
    // when there are none.
    Q_INVOKABLE QStringList savedRoots() const;
    // A second model, as the next start of the application makes it.
    Q_INVOKABLE kelvaro::app::DuplicateScanViewModel* restarted();

private:
    QTemporaryDir m_dir;
    std::unique_ptr<DuplicateScanViewModel> m_model;
    std::unique_ptr<DuplicateScanViewModel> m_next;
};

}  // namespace kelvaro::app::test
