// A compare view model over the fake engine for screen tests and shots:
// canned reports, runs held inside the engine and released on request, and
// a progress snapshot to show while a run is held.
#pragma once

#include "compareresult.h"
#include "comparefoldersviewmodel.h"
#include "fakeengine.h"

#include <QObject>

namespace kelvaro::app::test {

class CompareFixture : public QObject {
    Q_OBJECT
    Q_PROPERTY(kelvaro::app::CompareFoldersViewModel* viewModel READ viewModel CONSTANT FINAL)

public:
    explicit CompareFixture(QObject* parent = nullptr);
    ~CompareFixture() override;

    CompareFoldersViewModel* viewModel() { return &m_vm; }

    // The report of a small project compared with its backup: 11 identical,
    // 3 only in A, 2 only in B, 2 modified.
    Q_INVOKABLE void useSampleReport();
    // The same, with a folder neither side could open and a file A could
    // not examine.
    Q_INVOKABLE void useSampleReportWithUnread();
    // Two empty folders.
    Q_INVOKABLE void useEmptyReport();
    // Any report text.
    Q_INVOKABLE void useReport(const QString& json);
    // The next runs return no report: "Could not complete the scan."
    Q_INVOKABLE void failRuns();
    // The folder cannot be listed: the errno `code` says why.
    Q_INVOKABLE void refuseFolder(const QString& path, int code);
    // The next runs stop inside the engine until releaseRun().
    Q_INVOKABLE void holdRuns();
    // Blocks until a held run is inside the engine, then lets the model
    // take one progress snapshot of `files` found while reading `path`.
    Q_INVOKABLE void waitForHeldRun(int files, const QString& path);
    Q_INVOKABLE void releaseRun();
    // How many runs reached the engine.
    Q_INVOKABLE int runCount() const;
    // Whether the engine was asked to cancel.
    Q_INVOKABLE bool cancelSent() const { return m_engine.cancelled; }

    static void registerTypes();

private:
    CompareResult sampleResult() const;
    void useResult(const CompareResult& r);

    FakeEngine m_engine;
    QByteArray m_report;
    int m_held = 0;
    CompareFoldersViewModel m_vm{m_engine};
};

}  // namespace kelvaro::app::test
