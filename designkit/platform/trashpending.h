// Notes of Trash moves under way, so a record left without its item by a
// move that was killed is taken away at the first move into the same Trash
// of a later run of this program, while every other record in it stays.
#pragma once

#include "trashfolders.h"

#include <QByteArray>

namespace orvia::detail {

// One move under way: a note in this program's cache naming the Trash, the
// record's name and the record's exact bytes, held locked (flock) for as long
// as the move runs. The lock is what tells a live move from a dead one: the
// kernel lets it go when the process ends, however it ends.
class PendingTrashMove {
public:
    // Writes the note before `infoName` is made in `trash`; an empty note when
    // the cache takes none (the move then goes on as it would without it).
    static PendingTrashMove begin(const TrashFolder& trash, const QByteArray& infoName, const QByteArray& record);
    PendingTrashMove() = default;
    PendingTrashMove(PendingTrashMove&&) = default;
    PendingTrashMove& operator=(PendingTrashMove&& other) noexcept;
    ~PendingTrashMove() { finish(); }
    // The move is done or taken back: the note goes.
    void finish();

private:
    UniqueFd m_folder;
    UniqueFd m_note;
    QByteArray m_name;
};

// Takes away the records that moves of this program into `trash` left behind
// when they were killed: a note no live move holds whose record is still
// there, byte for byte as written, with no item of its name in files/. Any
// other record, and a note of another Trash, is left alone. Once per Trash
// folder and process: later calls for the same folder do nothing.
//
// Thread rule: any thread.
void clearOrphanRecords(const TrashFolder& trash);

// Tests only: every Trash folder is swept again on its next move, as after a
// restart.
void forgetSweptTrashFolders();

// Tests only: runs after a move's record is written, before the rename (a
// test ends the process there to leave what a kill leaves); null removes it.
using AfterTrashRecord = void (*)(const QByteArray& infoName);
void setAfterTrashRecord(AfterTrashRecord hook);
void runAfterTrashRecord(const QByteArray& infoName);

}  // namespace orvia::detail
