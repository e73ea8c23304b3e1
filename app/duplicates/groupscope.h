// What the parts of the duplicate results ask of one another without knowing
// one another: how much of a row is ticked, the selection's marks on the rows
// of a page, and the groups on show with the filters that choose them. The
// screen model owns the parts and hands each the others' side.
#pragma once

#include "bulkplan.h"
#include "grouppage.h"
#include "keeprules.h"

#include <QList>
#include <QString>

#include <optional>

namespace kelvaro::app {

class FileFilters;

// How much of a group or an identical set is ticked for deletion.
enum class RowState { none, some, all };

// The selection as the group pages read it.
class RowMarks {
public:
    // The rules a page is asked for under: the bulk selection's, the keep
    // rules, and the keep generation they are of.
    struct PageRules {
        std::optional<BulkSelection> bulk;
        KeepSpec keep;
        int keepGeneration = 0;
    };
    virtual PageRules pageRules() const = 0;
    // The copy at `index` of `row` goes with a delete.
    virtual bool isSelected(const FileRow& file, int index, const GroupRow& row) const = 0;
    virtual RowState rowState(const GroupRow& row) const = 0;
    // The copy the user keeps in the group, if they chose one.
    virtual std::optional<QString> pinOf(const QString& hash) const = 0;

protected:
    ~RowMarks() = default;
};

// The group pages as the selection and the facets reach them.
class GroupScope {
public:
    // The rows of the page on show, in their order on it.
    virtual const QList<GroupRow>& rows() const = 0;
    // The filters the rows are chosen by; the facets set there narrow the
    // page.
    virtual FileFilters* filters() const = 0;
    virtual bool hasResults() const = 0;
    // The page on show again: its ticks, keepers and counts follow a change
    // of the selection.
    virtual void selectionChanged() = 0;

protected:
    ~GroupScope() = default;
};

}  // namespace kelvaro::app
