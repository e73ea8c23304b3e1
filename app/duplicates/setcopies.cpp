#include "setcopies.h"

#include <algorithm>

namespace kelvaro::app {

int deletableCount(const IdenticalSet& set, const QList<IdenticalDir>& copies) {
    const int locked = int(
        std::count_if(copies.cbegin(), copies.cend(), [](const IdenticalDir& d) { return d.locked; }));
    const int total = copies.size() < set.count ? int(set.count) : int(copies.size());
    return locked >= 1 ? total - locked : std::max(total, 1) - 1;
}

RowState rowState(const IdenticalSet& set, const QList<IdenticalDir>& copies, const FolderSelection& selection) {
    int chosen = 0;
    for (const IdenticalDir& d : copies)
        if (selection.contains(d.path)) ++chosen;
    if (chosen == 0) return RowState::none;
    return chosen >= deletableCount(set, copies) ? RowState::all : RowState::some;
}

}  // namespace kelvaro::app
