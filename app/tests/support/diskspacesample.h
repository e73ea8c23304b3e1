// Disk-space models for the screen's tests and sample shots: one over
// canned engine answers (nodes made to order, a Trash run that can be held,
// the report it answers), and one over the real engine scanning a small tree
// it builds in a temporary home. QML reaches them as DiskSpaceSample and
// DiskSpaceScanSample of `import KelvaroFixtures`, registered at start-up by
// every program that links the test support.
#pragma once

#include "diskspaceviewmodel.h"

#include <QMutex>
#include <QObject>
#include <QSemaphore>

#include <atomic>
#include <memory>

namespace kelvaro::app {

class SampleResultsSeam;

class DiskSpaceSample : public QObject {
    Q_OBJECT
    Q_PROPERTY(kelvaro::app::DiskSpaceViewModel* model READ model CONSTANT FINAL)
    Q_PROPERTY(bool holdTrash READ holdTrash WRITE setHoldTrash NOTIFY holdTrashChanged FINAL)
public:
    explicit DiskSpaceSample(QObject* parent = nullptr);
    ~DiskSpaceSample() override;

    DiskSpaceViewModel* model() const { return m_model.get(); }
    bool holdTrash() const;
    void setHoldTrash(bool hold);

    // Opens the canned results and adopts them.
    Q_INVOKABLE void open();
    Q_INVOKABLE kelvaro::app::SpaceNode node(const QString& kind, double id, const QString& path, double bytes,
                                             double files = 1, const QString& type = QStringLiteral("other"),
                                             bool hardLinked = false) const;
    // The report the next Trash run answers: `listed` failures of
    // `failedCount` are listed, under the home folder.
    Q_INVOKABLE void setReport(double deleted, double freedBytes, double failedCount, int listed, bool cancelled,
                               double skipped, bool needsRescan);
    // The engine's progress of the held run.
    Q_INVOKABLE void setProgress(double done, double total);
    // From now on the call ("children", "trash", …) fails with `error`;
    // an empty text answers it again.
    Q_INVOKABLE void failCall(const QString& call, const QString& error);
    // Lets a held Trash run end.
    Q_INVOKABLE void releaseTrash();

signals:
    void holdTrashChanged();

private:
    std::unique_ptr<SampleResultsSeam> m_seam;
    std::unique_ptr<DiskSpaceViewModel> m_model;
};

// The real model, engine and Trash over a small tree under a temporary
// home (`~/Projects`: folders, build output beside its package file,
// unfinished downloads, photos enough for a "more" piece). It works only
// when the home folder lies in the temporary folder, as the shots run it:
// anywhere else it warns and builds nothing.
class DiskSpaceScanSample : public QObject {
    Q_OBJECT
    Q_PROPERTY(kelvaro::app::DiskSpaceViewModel* model READ model CONSTANT FINAL)
    Q_PROPERTY(QString root READ root CONSTANT FINAL)
    Q_PROPERTY(int scans READ scans NOTIFY scansChanged FINAL)
    Q_PROPERTY(bool idle READ idle NOTIFY idleChanged FINAL)
public:
    explicit DiskSpaceScanSample(QObject* parent = nullptr);
    ~DiskSpaceScanSample() override;

    DiskSpaceViewModel* model() const { return m_model.get(); }
    QString root() const { return m_root; }
    // Finished scans whose first level and sections are loaded.
    int scans() const { return m_scans; }
    // No scan, level, section or Trash run under way.
    bool idle() const;

    // Scans the tree's folder. The history keeps its scans by the second, so
    // a scan asked for in the second the one before ended starts at the next
    // second (a timer, not a wait): two scans never fold into one entry.
    Q_INVOKABLE void scan();
    // Changes the tree as a week of use would: a film deleted, a download
    // and documents added.
    Q_INVOKABLE void changeTree();
    // The key of the shown level's node named `name`, at any loaded depth.
    Q_INVOKABLE QString keyOf(const QString& name) const;
    // The shown level's node named `name`.
    Q_INVOKABLE kelvaro::app::SpaceNode nodeNamed(const QString& name) const;

signals:
    void scansChanged();
    void idleChanged();

private:
    void settle();
    const SpaceNode* find(const QString& name) const;

    QString m_root;
    std::unique_ptr<DiskSpaceViewModel> m_model;
    int m_scans = 0;
    bool m_counted = true;
    bool m_idle = false;
    // When the last counted scan ended (ms since 1970), or -1.
    qint64 m_lastEnded = -1;
};

}  // namespace kelvaro::app
