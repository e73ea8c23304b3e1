// The Breakdown section as its largest lists and the type legend read it:
// the largest files (of one type when a type is chosen) and folders of the
// scope, their titles, and the legend's type totals with their scope.
#pragma once

#include "itemfaces.h"
#include "spacenodelist.h"
#include "spacetypes.h"

#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>
#include <optional>

namespace kelvaro::app {

class Breakdown : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The disk-space model owns its breakdown.")
    // A type's raw name, or "" for every type.
    Q_PROPERTY(QString largestType READ largestTypeRaw WRITE setLargestTypeRaw NOTIFY largestTypeChanged FINAL)
    Q_PROPERTY(kelvaro::app::SpaceNodeList* largestFilesList READ largestFilesList CONSTANT FINAL)
    Q_PROPERTY(kelvaro::app::SpaceNodeList* largestFoldersList READ largestFoldersList CONSTANT FINAL)
    // The folder the map shows below a scanned root, else "whole scan".
    Q_PROPERTY(QString largestScope READ largestScope NOTIFY scopeChanged FINAL)
    // "Top 100 Files".
    Q_PROPERTY(QString largestFilesTitle READ largestFilesTitle NOTIFY largestChanged FINAL)
    Q_PROPERTY(QString largestTypeTitle READ largestTypeTitle NOTIFY largestTypeChanged FINAL)
    // The "By Type" legend: the scope's type totals as the share list takes
    // them, and the scope ("whole scan" or "this folder").
    Q_PROPERTY(QVariantList typeLegend READ typeLegend NOTIFY typeLegendChanged FINAL)
    Q_PROPERTY(QString typeLegendScope READ typeLegendScope NOTIFY typeLegendChanged FINAL)

public:
    // What the lists and the legend cover: the level the map shows (none
    // before one is loaded), whether a folder is open, and the type totals
    // of the whole scan (none without results).
    struct Scope {
        std::optional<SpaceNode> levelNode;
        std::optional<QList<SpaceTypeTotal>> levelTypes;
        bool folderOpen = false;
        std::optional<QList<SpaceTypeTotal>> scanTypes;
    };

    // `scope` is asked each time a text is read; its owner sends
    // `scopeChanged` and `typeLegendChanged` when what it answers changes.
    explicit Breakdown(std::function<Scope()> scope, QObject* parent = nullptr);

    std::optional<SpaceType> largestType() const { return m_largestType; }
    // A change asks for the largest files again (`largestTypeChanged`).
    void setLargestType(std::optional<SpaceType> type);
    SpaceNodeList* largestFilesList() const { return m_largestFiles; }
    SpaceNodeList* largestFoldersList() const { return m_largestFolders; }
    QString largestScope() const;
    QString largestFilesTitle() const;
    QString largestTypeTitle() const { return m_largestType ? spaceTypeTitle(*m_largestType) : QString(); }
    // The type totals the legend lists: the whole scan's at the top, else
    // the level's; largest first.
    QList<TypeLegendRow> typeLegendRows() const;
    QVariantList typeLegend() const { return typeLegendItems(typeLegendRows()); }
    QString typeLegendScope() const;
    // A legend row's click: filters the largest files to that type, or
    // clears the filter when it is the type already chosen.
    Q_INVOKABLE void toggleLegendType(const QString& raw);

signals:
    void largestTypeChanged();
    // The largest files were replaced.
    void largestChanged();
    // The level shown changed.
    void scopeChanged();
    void typeLegendChanged();

private:
    QString largestTypeRaw() const { return m_largestType ? spaceTypeRaw(*m_largestType) : QString(); }
    void setLargestTypeRaw(const QString& raw) { setLargestType(spaceTypeFromRaw(raw)); }

    std::function<Scope()> m_scope;
    std::optional<SpaceType> m_largestType;
    SpaceNodeList* m_largestFiles = nullptr;
    SpaceNodeList* m_largestFolders = nullptr;
};

}  // namespace kelvaro::app
