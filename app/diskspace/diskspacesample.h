// A disk-space model over canned engine answers, for the screen's tests and
// sample shots: nodes made to order, a Trash run that can be held, and the
// report it answers.
#pragma once

#include "diskspaceviewmodel.h"

#include <QMutex>
#include <QObject>
#include <QSemaphore>
#include <QtQml/qqmlregistration.h>

#include <atomic>
#include <memory>

namespace kelvaro::app {

class SampleResultsSeam;

class DiskSpaceSample : public QObject {
    Q_OBJECT
    QML_ELEMENT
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

}  // namespace kelvaro::app
