/*
 * Keeps one side's file tree of a folder compare as a flat list of visible rows for a list view.
 * Setting the view model or the side runs rebuildTree, which copies the current result and builds
 * the full tree and its filtered view on a worker thread; setting the filter only refilters the
 * kept full tree. Each start bumps m_generation, so a job that is no longer the newest is dropped
 * when it lands. show() resets the rows to the top-level nodes and toggle() inserts or removes a
 * folder's children below it; rows point into m_shown, which stays alive until the next show.
 */
#include "filetreemodel.h"

#include "comparefoldersviewmodel.h"
#include "awaiting.h"
#include "pathkey.h"

#include <QFileInfo>
#include <QFuture>
#include <QtConcurrent/QtConcurrentRun>

namespace kelvaro::app {
namespace {

using Tree = std::shared_ptr<const QList<FileTreeNode>>;

// One shared empty list serves every cleared state, so clearing allocates nothing and m_full and
// m_shown are never null.
Tree emptyTree() {
    static const Tree empty = std::make_shared<const QList<FileTreeNode>>();
    return empty;
}

// With no filter the view is the full tree itself (the same pointer, no copy); otherwise a new
// list from filterFileTree.
Tree filtered(const Tree& full, std::optional<FileStatus> filter) {
    if (!filter) return full;
    return std::make_shared<const QList<FileTreeNode>>(filterFileTree(*full, *filter));
}

}  // namespace

// Both trees start as the shared empty list, so refilter and show can dereference them before any
// build.
FileTreeModel::FileTreeModel(QObject* parent) : QAbstractListModel(parent), m_full(emptyTree()), m_shown(emptyTree()) {}

FileTreeModel::~FileTreeModel() = default;

void FileTreeModel::setViewModel(CompareFoldersViewModel* model) {
    if (m_viewModel == model) return;
    // Drops every connection from the old view model to this object, so its signals stop reaching
    // rebuildTree and pathChanged.
    if (m_viewModel) disconnect(m_viewModel, nullptr, this, nullptr);
    m_viewModel = model;
    if (model) {
        connect(model, &CompareFoldersViewModel::resultChanged, this, &FileTreeModel::rebuildTree);
        connect(model, &CompareFoldersViewModel::folderAChanged, this, &FileTreeModel::pathChanged);
        connect(model, &CompareFoldersViewModel::folderBChanged, this, &FileTreeModel::pathChanged);
    }
    // The path comes from the view model, so it is announced; the rebuild clears the rows when
    // there is no model or no result.
    emit viewModelChanged();
    emit pathChanged();
    rebuildTree();
}

void FileTreeModel::setSide(const QString& side) {
    // Any text other than "B", including "" or "b", selects side A.
    const CompareSide s = side == QLatin1String("B") ? CompareSide::B : CompareSide::A;
    if (m_side == s) return;
    m_side = s;
    emit sideChanged();
    // path, pathText and placeholderText read the current side's folder, so all three change with
    // it.
    emit pathChanged();
    rebuildTree();
}

void FileTreeModel::setFilter(const QString& raw) {
    const std::optional<FileStatus> f = fileStatusFromRaw(raw);
    if (m_filter == f) return;
    m_filter = f;
    emit filterChanged();
    // Reuses the kept full tree instead of building it again from the result.
    refilter();
}

QString FileTreeModel::path() const {
    if (!m_viewModel) return {};
    return m_side == CompareSide::A ? m_viewModel->folderA() : m_viewModel->folderB();
}

QString FileTreeModel::pathText() const {
    const QString p = path();
    return p.isEmpty() ? tr("No folder selected") : shownPath(p);
}

QString FileTreeModel::placeholderText() const {
    return path().isEmpty() ? tr("Select a folder to compare.") : tr("Click **Compare Folders** to start.");
}

void FileTreeModel::setBuilding(bool on) {
    if (m_building == on) return;
    m_building = on;
    emit buildingChanged();
}

// Trees are built off the main thread; a build overtaken by a newer result
// or filter is dropped when it lands.
void FileTreeModel::rebuildTree() {
    // Bumped before the early return, so a build still running from an earlier call is dropped
    // when it lands, even if this call clears the tree.
    const std::uint64_t generation = ++m_generation;
    if (!m_viewModel || !m_viewModel->result()) {
        setBuilding(false);
        m_full = emptyTree();
        if (m_hasEntries) {
            m_hasEntries = false;
            emit treeChanged();
        }
        show(emptyTree());
        return;
    }
    setBuilding(true);
    struct Built {
        Tree full;
        Tree shown;
    };
    // The result, side and filter are captured by value, so the worker thread reads neither the
    // view model nor this object.
    auto built = QtConcurrent::run([result = *m_viewModel->result(), side = m_side, filter = m_filter] {
        Tree full = std::make_shared<const QList<FileTreeNode>>(treeNodes(result, side));
        Tree shown = filtered(full, filter);
        return Built{std::move(full), std::move(shown)};
    });
    whenDone(built, this, [this, generation](Outcome<Built> done) {
        // A job overtaken by a newer generation leaves building as it is; the newer job clears it
        // when it lands.
        if (!done.ok() || generation != m_generation) return;
        const Built& built = *done.value;
        m_full = built.full;
        // Follows the unfiltered tree, so a filter that hides every file still reports entries.
        const bool entries = !m_full->isEmpty();
        if (m_hasEntries != entries) {
            m_hasEntries = entries;
            emit treeChanged();
        }
        setBuilding(false);
        show(built.shown);
    });
}

void FileTreeModel::refilter() {
    // The running build captured the old filter and m_full is not yet its tree, so the whole build
    // starts again, which also supersedes the old job.
    if (m_building) {
        rebuildTree();
        return;
    }
    const std::uint64_t generation = ++m_generation;
    // Filtering an empty tree gives nothing, so it is shown at once without a worker.
    if (m_full->isEmpty()) {
        show(m_full);
        return;
    }
    setBuilding(true);
    // Captures the shared pointer, so the full tree outlives a rebuild that replaces m_full while
    // the job runs.
    auto filtering = QtConcurrent::run([full = m_full, filter = m_filter] { return filtered(full, filter); });
    whenDone(filtering, this, [this, generation](Outcome<Tree> shown) {
        if (!shown.ok() || generation != m_generation) return;
        setBuilding(false);
        show(*shown.value);
    });
}

// Every row starts collapsed.
void FileTreeModel::show(Tree shown) {
    // Each top-level row's top is its own index, so rows added later under it inherit that index.
    beginResetModel();
    m_shown = std::move(shown);
    m_rows.clear();
    m_rows.reserve(std::size_t(m_shown->size()));
    for (qsizetype i = 0; i < m_shown->size(); ++i) m_rows.push_back({&m_shown->at(i), 0, false, i});
    endResetModel();
    emit countChanged();
    emit rowsRebuilt();
}

// A flat list: only the invisible root has rows; nesting shows through DepthRole.
int FileTreeModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(m_rows.size()); }

// E.g. "main.CPP" gives suffix "cpp", so "accent"; ".gitignore" gives "gitignore", so "sky";
// "Makefile" has no suffix and "a.tar.gz" gives "gz", both "secondary".
QString FileTreeModel::iconTint(const QString& name) {
    static const QStringList code{"rs", "swift", "py", "js", "ts", "go", "c", "cpp", "h", "zig"};
    static const QStringList data{"toml", "lock", "json", "yaml", "yml", "xml", "plist"};
    static const QStringList text{"md", "txt", "rtf", "gitignore", "license"};
    const QString ext = QFileInfo(name).suffix().toLower();
    if (ext.isEmpty()) return QStringLiteral("secondary");
    if (code.contains(ext)) return QStringLiteral("accent");
    if (data.contains(ext)) return QStringLiteral("amber");
    if (text.contains(ext)) return QStringLiteral("sky");
    return QStringLiteral("secondary");
}

QVariant FileTreeModel::data(const QModelIndex& index, int role) const {
    // Rejects invalid indexes and any with a parent, as the list is flat.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) return {};
    const Row& row = m_rows[std::size_t(index.row())];
    const FileTreeNode& node = *row.node;
    switch (role) {
    case Qt::DisplayRole:
    case NameRole: return node.name;
    case IsDirectoryRole: return node.isDirectory;
    case DepthRole: return row.depth;
    case StatusRole: return node.status ? fileStatusRaw(*node.status) : QString();
    case IsExpandedRole: return row.expanded;
    // Side plus the name of the top-level node the row lies in, so every row under "src" on side A
    // gives "A-src".
    case SelectionKeyRole: return side() + u'-' + m_shown->at(row.top).name;
    case IconTintRole: return node.isDirectory ? QStringLiteral("folder") : iconTint(node.name);
    default: return {};
    }
}

QHash<int, QByteArray> FileTreeModel::roleNames() const {
    return {{NameRole, "name"},        {IsDirectoryRole, "isDirectory"}, {DepthRole, "depth"},
            {StatusRole, "status"},    {IsExpandedRole, "isExpanded"},   {SelectionKeyRole, "selectionKey"},
            {IconTintRole, "iconTint"}};
}

void FileTreeModel::toggle(int row) {
    if (row < 0 || row >= int(m_rows.size())) return;
    const std::size_t at = std::size_t(row);
    if (!m_rows[at].node->isDirectory) return;
    const int depth = m_rows[at].depth;
    if (m_rows[at].expanded) {
        // The descendants are the following rows that are deeper, expanded grandchildren included;
        // e.g. src(0), lib(1), a.c(2), README(0): collapsing src removes rows 1 to 2 and stops at
        // README.
        std::size_t end = at + 1;
        while (end < m_rows.size() && m_rows[end].depth > depth) ++end;
        if (end > at + 1) {
            beginRemoveRows({}, row + 1, int(end) - 1);
            m_rows.erase(m_rows.begin() + std::ptrdiff_t(at + 1), m_rows.begin() + std::ptrdiff_t(end));
            endRemoveRows();
        }
        m_rows[at].expanded = false;
    } else {
        // Only direct children are added, collapsed and with the parent's top; their pointers stay
        // valid since m_shown is const until the next show.
        const QList<FileTreeNode>& children = m_rows[at].node->children;
        if (!children.isEmpty()) {
            const qsizetype top = m_rows[at].top;
            std::vector<Row> added;
            added.reserve(std::size_t(children.size()));
            for (const FileTreeNode& child : children) added.push_back({&child, depth + 1, false, top});
            beginInsertRows({}, row + 1, row + int(added.size()));
            m_rows.insert(m_rows.begin() + std::ptrdiff_t(at + 1), added.begin(), added.end());
            endInsertRows();
        }
        m_rows[at].expanded = true;
    }
    // Only the toggled row's own expanded flag changed; added or removed rows were announced by
    // the row signals.
    const QModelIndex changed = index(row);
    emit dataChanged(changed, changed, {IsExpandedRole});
    emit countChanged();
}

}  // namespace kelvaro::app
