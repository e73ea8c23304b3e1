// `ComponentCatalog`: every kit area's catalogue entries joined in one fixed
// order, the entries of one category, and the index's search.
#pragma once

#include "componentspec.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace orvia {

namespace ComponentCatalog {

// One declared list of a kit area: a function returning its entries, built
// once on first use. An empty slot (nullptr) is an area not in this build.
using ListFunction = const QList<ComponentSpec>& (*)();
inline constexpr int kListCount = 55;

// The join table, slot 1 first. Each entry names its area's list.
struct Slot {
    int number;
    const char* area;  // what the list holds, for reports of empty slots
    ListFunction list;
};
const std::array<Slot, kListCount>& joinTable();

// Every entry of every filled slot, in slot order, each list in its own
// order. A new list on every call; nothing is cached above the lists.
QList<ComponentSpec> all();
// The entries of `all()` in `category`, in join order.
QList<ComponentSpec> specs(ComponentCategory category);
// The index's search: the query trimmed of spaces and tabs at both ends
// (line breaks are kept); empty gives `all()`; else the entries whose name,
// else summary, else category title contains it, ignoring case, in join
// order. Code samples and ids are never searched.
QList<ComponentSpec> search(const QString& query);

// The query as the search reads it: spaces and tabs removed at both ends.
QString trimmedQuery(const QString& query);

}  // namespace ComponentCatalog

}  // namespace orvia
