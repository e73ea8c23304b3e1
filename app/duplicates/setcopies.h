// What ticking identical folder sets needs of the page of sets, as a narrow
// interface: the sets on the page, each set's copies as far as they are
// known, and the whole list of a set's copies when asked; with the rules of
// how many copies of a set may go and how much of it is ticked.
#pragma once

#include "folderfindings.h"
#include "folderselection.h"
#include "groupscope.h"

#include <QFuture>
#include <QList>

namespace kelvaro::app {

class SetCopies {
public:
    virtual const QList<IdenticalSet>& pageSets() const = 0;
    // The set's copies known so far: every one once fetched, else the row's.
    virtual QList<IdenticalDir> copies(const IdenticalSet& set) const = 0;
    // Every copy of the set as its detail gives it (with what of each keeps
    // a name elsewhere), fetched once.
    virtual QFuture<QList<IdenticalDir>> members(const IdenticalSet& set) = 0;

protected:
    ~SetCopies() = default;
};

// How many of the set's copies may be ticked: all but the protected ones
// when any is protected, else all but one.
int deletableCount(const IdenticalSet& set, const QList<IdenticalDir>& copies);
RowState rowState(const IdenticalSet& set, const QList<IdenticalDir>& copies, const FolderSelection& selection);

}  // namespace kelvaro::app
