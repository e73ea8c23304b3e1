// Duplicate scan models for the folder screen's tests and shots: one over
// fake results whose answers are built from plain QML values (overview,
// pages of sets and pairs, copies of a set, delete reports, held deletes),
// and one over the real engine scanning a small temporary tree.
#pragma once

#include "duplicatescanviewmodel.h"
#include "fakeengine.h"
#include "fakeresults.h"
#include "scantree.h"

#include <QObject>
#include <QVariantList>
#include <QVariantMap>

#include <memory>

namespace kelvaro::app::test {

class FolderScreenFixture : public QObject {
    Q_OBJECT
    Q_PROPERTY(kelvaro::app::DuplicateScanViewModel* viewModel READ viewModel CONSTANT FINAL)
    Q_PROPERTY(kelvaro::app::FolderFindingsModel* findings READ findings CONSTANT FINAL)

public:
    explicit FolderScreenFixture(QObject* parent = nullptr);
    ~FolderScreenFixture() override;

    DuplicateScanViewModel* viewModel() { return m_vm.get(); }
    FolderFindingsModel* findings() { return m_vm->folderFindings(); }

    // {sets, overlaps, redundant, groups, dirs (bool), analyzed, incomplete,
    // reclaimable, scanned}; missing numbers are 0, dirs defaults to true.
    Q_INVOKABLE void useOverview(const QVariantMap& overview);
    // Sets: {index, count, commonParent, fileCount, bytes, reclaimable,
    // dirs: [{path, locked, newest (ms), skipped}]}; every page answers
    // these rows with `total` (-1: the number of rows).
    Q_INVOKABLE void useSets(const QVariantList& sets, int total = -1);
    // Pairs: {relation ("same_content", "a_in_b", "b_in_a", "overlap"),
    // a: side, b: side}, a side {path, locked, files, bytes, newest,
    // skipped, complete (default true), copies, shared, sharedBytes,
    // onlyCount, only: [paths]}.
    Q_INVOKABLE void usePairs(const QVariantList& pairs, int total = -1);
    // The full copy list of set `index`.
    Q_INVOKABLE void useMembers(int index, const QVariantList& dirs);
    // {deleted, freed, skipped, failedCount, failed: [[path, reason]],
    // cancelled}: the answer of the next folder deletes.
    Q_INVOKABLE void useReport(const QVariantMap& report);
    // The rich sample the shots show: long paths, four-digit counts, a
    // protected copy, a set listing fewer copies than it has, and pairs of
    // every relation.
    Q_INVOKABLE void useSample();
    // Runs the (fake) scan; the results open shortly after.
    Q_INVOKABLE void scan() { m_vm->scan(); }
    // Runs the event loop until the results are open and no page or copy
    // list is loading (at most 5 s); for still pictures.
    Q_INVOKABLE bool settle();
    // Ticks the copy `path` of the set on page row `row`, as a tap in the
    // set's detail would; returns the refusal, or "".
    Q_INVOKABLE QString tickCopy(int row, const QString& path);
    // Ticks side A (or B) of the open pair, as its card's tick would.
    Q_INVOKABLE QString tickPairSide(bool isA);

    // Folder deletes stop inside the engine until releaseDelete().
    Q_INVOKABLE void holdDelete();
    // Blocks until a held delete has arrived.
    Q_INVOKABLE void waitForDelete();
    Q_INVOKABLE void setDeleteProgress(int done, int total);
    Q_INVOKABLE void releaseDelete();
    Q_INVOKABLE int deleteCalls() const;
    Q_INVOKABLE int cancels() const { return m_fake.cancels(); }
    // The folders the last delete was asked to remove.
    Q_INVOKABLE QStringList deletedPaths() const;

    // Installs the shell's compare callback, which records its folders.
    Q_INVOKABLE void installCompare();
    Q_INVOKABLE QString comparedFolders() const { return m_compared; }

    static void registerTypes();

private:
    FakeEngine m_engine;
    FakeResults m_fake;
    std::shared_ptr<FakeResults::Gate> m_deleteGate;
    int m_heldDeletes = 0;
    QString m_compared;
    std::unique_ptr<DuplicateScanViewModel> m_vm;
};

// The real engine over a temporary tree with two identical folders (p and
// q), on temporary user folders.
class FolderEndToEndFixture : public QObject {
    Q_OBJECT
    Q_PROPERTY(kelvaro::app::DuplicateScanViewModel* viewModel READ viewModel CONSTANT FINAL)
    Q_PROPERTY(QString root READ root CONSTANT FINAL)

public:
    explicit FolderEndToEndFixture(QObject* parent = nullptr);
    DuplicateScanViewModel* viewModel() { return m_vm.get(); }
    QString root() const { return m_tree.root(); }
    Q_INVOKABLE bool exists(const QString& relative) const;
    // The names in the temporary Trash's files folder.
    Q_INVOKABLE QStringList trashed() const;

private:
    ScanTree m_tree;
    std::unique_ptr<DuplicateScanViewModel> m_vm;
};

}  // namespace kelvaro::app::test
