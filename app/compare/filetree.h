// The file tree of one side of a folder compare: built from the result's path
// lists, sorted folders first by name, and narrowed to one status.
#pragma once

#include "compareresult.h"
#include "filestatus.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <optional>

namespace kelvaro::app {

// One folder or file of a side's tree. Nodes hold their subtree by value;
// `id` is new for every node built, so two builds never share one.
struct FileTreeNode {
    std::uint64_t id = 0;
    QString name;
    bool isDirectory = false;
    QList<FileTreeNode> children;
    std::optional<FileStatus> status;
};

enum class CompareSide { A, B };

// One line of a side's list: a relative path and its status.
struct FileTreeEntry {
    QString path;
    FileStatus status;
};

// The top-level nodes for `entries`, sorted. Paths split at "/" with empty
// components dropped; folder nodes are made for every prefix; a later entry
// with the same path (compared after canonical composition) replaces an
// earlier node.
QList<FileTreeNode> buildFileTree(const QList<FileTreeEntry>& entries);

// Folders before files, then names in the current locale's order without
// regard to case; equal names keep their order. Recurses into folders.
void sortFileTree(QList<FileTreeNode>& nodes);

// Only the files of `status` and the folders that hold any of them, in the
// input's order and with the input's identifiers.
QList<FileTreeNode> filterFileTree(const QList<FileTreeNode>& nodes, FileStatus status);

// The entries of one side (identical, modified, then that side's own paths)
// built into a sorted tree.
QList<FileTreeEntry> sideEntries(const CompareResult& result, CompareSide side);
QList<FileTreeNode> treeNodes(const CompareResult& result, CompareSide side);

// Ascending order of path keys by Unicode code point, not UTF-16 unit.
bool codePointLess(const QString& a, const QString& b);

}  // namespace kelvaro::app
