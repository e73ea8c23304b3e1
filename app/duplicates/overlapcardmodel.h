// The card of one overlapping folder pair: which pair is open, how its two
// folders relate, each side's facts, its files found only there, and the
// tick that adds a redundant side to the folder selection.
#pragma once

#include "folderfindingsmodel.h"

#include <QObject>
#include <QPointer>
#include <QVariantMap>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

namespace kelvaro::app {

// One side as the card shows it.
struct OverlapSideView {
    QString path;
    QString name;
    QString location;  // the folder holding it, from home
    QString facts;
    double share = 0;  // 0...1
    QString shareLine;
    bool incomplete = false;
    QString copiesLine;
    QString ignored;
    QString onlyHeadline;  // empty without files only here
    QStringList listed;    // labels of the listed only-here paths
    QString toggleTitle;   // empty with 6 paths or fewer
    QString notListed;
    bool locked = false;
    bool offersTick = false;
    bool selected = false;
    bool keeperBlocked = false;
};

// Side A (`isA`) or B of `pair` under `selection`.
OverlapSideView overlapSideView(const OverlapRow& pair, bool isA, const FolderSelection& selection, bool expanded,
                                const QString& home);
// The item ticking a side adds: redundant, kept by the other side.
FolderSelection::Item overlapItem(const OverlapRow& pair, bool isA);

class OverlapCardModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(kelvaro::app::FolderFindingsModel* findings READ findings WRITE setFindings NOTIFY findingsChanged FINAL)
    Q_PROPERTY(bool hasPair READ hasPair NOTIFY changed FINAL)
    Q_PROPERTY(QString pairId READ pairId NOTIFY changed FINAL)
    Q_PROPERTY(QString headline READ headline NOTIFY changed FINAL)
    Q_PROPERTY(QString explanation READ explanation NOTIFY changed FINAL)
    Q_PROPERTY(bool partial READ partial NOTIFY changed FINAL)
    Q_PROPERTY(QVariantMap sideA READ sideA NOTIFY changed FINAL)
    Q_PROPERTY(QVariantMap sideB READ sideB NOTIFY changed FINAL)

public:
    explicit OverlapCardModel(QObject* parent = nullptr);

    FolderFindingsModel* findings() const { return m_findings; }
    void setFindings(FolderFindingsModel* findings);

    bool hasPair() const { return m_pair.has_value(); }
    QString pairId() const { return m_pair ? m_pair->identity() : QString(); }
    QString headline() const;
    QString explanation() const;
    bool partial() const { return m_pair && m_pair->relation == OverlapRelation::overlap; }
    QVariantMap sideA() const { return sideMap(true); }
    QVariantMap sideB() const { return sideMap(false); }
    OverlapSideView side(bool isA) const;

    // The tick of a side: unticks it, or ticks it when the rules allow.
    Q_INVOKABLE void tick(bool isA);
    // Shows every only-here path of a side, or the first 6 again.
    Q_INVOKABLE void toggleExpanded(bool isA);

signals:
    void findingsChanged();
    void changed();

private:
    void rebuild();
    QVariantMap sideMap(bool isA) const;

    QPointer<FolderFindingsModel> m_findings;
    std::optional<OverlapRow> m_pair;
    bool m_expandedA = false;
    bool m_expandedB = false;
};

}  // namespace kelvaro::app
