// The visible rows of one side's file tree: the top-level nodes and, below
// each expanded folder, its children. One model per pane of the compare page.
#pragma once

#include "filetree.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QtQmlIntegration/qqmlintegration.h>

#include <memory>
#include <vector>

namespace kelvaro::app {

class CompareFoldersViewModel;

class FileTreeModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(kelvaro::app::CompareFoldersViewModel* viewModel READ viewModel WRITE setViewModel NOTIFY
                   viewModelChanged FINAL)
    // "A" or "B".
    Q_PROPERTY(QString side READ side WRITE setSide NOTIFY sideChanged FINAL)
    // A status's raw text ("identical", "modified", "only_a", "only_b"), or
    // empty for every file.
    Q_PROPERTY(QString filter READ filter WRITE setFilter NOTIFY filterChanged FINAL)
    // The side's folder, and the text of its path box.
    Q_PROPERTY(QString path READ path NOTIFY pathChanged FINAL)
    Q_PROPERTY(QString pathText READ pathText NOTIFY pathChanged FINAL)
    // The placeholder shown while the side has no entries (markdown).
    Q_PROPERTY(QString placeholderText READ placeholderText NOTIFY pathChanged FINAL)
    // Whether the side's tree, before any filter, has a top-level entry.
    Q_PROPERTY(bool hasEntries READ hasEntries NOTIFY treeChanged FINAL)
    // True while a new tree is being built off the main thread.
    Q_PROPERTY(bool building READ building NOTIFY buildingChanged FINAL)
    Q_PROPERTY(int count READ count NOTIFY countChanged FINAL)

public:
    enum Role {
        NameRole = Qt::UserRole + 1,
        IsDirectoryRole,
        DepthRole,
        StatusRole,
        IsExpandedRole,
        SelectionKeyRole,
        IconTintRole,
    };
    Q_ENUM(Role)

    explicit FileTreeModel(QObject* parent = nullptr);
    ~FileTreeModel() override;

    CompareFoldersViewModel* viewModel() const { return m_viewModel; }
    void setViewModel(CompareFoldersViewModel* model);
    QString side() const { return m_side == CompareSide::A ? QStringLiteral("A") : QStringLiteral("B"); }
    void setSide(const QString& side);
    QString filter() const { return m_filter ? fileStatusRaw(*m_filter) : QString(); }
    void setFilter(const QString& raw);
    QString path() const;
    QString pathText() const;
    QString placeholderText() const;
    bool hasEntries() const { return m_hasEntries; }
    bool building() const { return m_building; }
    int count() const { return int(m_rows.size()); }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Expands a collapsed folder row (its children appear below it,
    // collapsed) or collapses an expanded one. Files are left alone.
    Q_INVOKABLE void toggle(int row);

    // "accent", "amber", "sky" or "secondary": the tint of a file's icon,
    // by the name's extension (the text after the last ".").
    static QString iconTint(const QString& name);

signals:
    void viewModelChanged();
    void sideChanged();
    void filterChanged();
    void pathChanged();
    void treeChanged();
    void buildingChanged();
    void countChanged();
    // The rows were rebuilt from a new result or a new filter.
    void rowsRebuilt();

private:
    struct Row {
        const FileTreeNode* node;
        int depth;
        bool expanded;
        qsizetype top;  // index of the top-level node it lies in
    };
    using Tree = std::shared_ptr<const QList<FileTreeNode>>;

    void rebuildTree();
    void refilter();
    void show(Tree shown);
    void setBuilding(bool on);

    QPointer<CompareFoldersViewModel> m_viewModel;
    CompareSide m_side = CompareSide::A;
    std::optional<FileStatus> m_filter;
    Tree m_full;   // the side's whole tree
    Tree m_shown;  // after the filter
    std::vector<Row> m_rows;
    bool m_hasEntries = false;
    bool m_building = false;
    std::uint64_t m_generation = 0;
};

}  // namespace kelvaro::app
