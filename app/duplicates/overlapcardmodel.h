// The card of one overlapping folder pair: which pair is open, how its two
// folders relate, each side's facts, its files found only there, and the
// tick that adds a redundant side to the folder selection.
#pragma once

#include "pairpages.h"
#include "tickedfolders.h"

#include <QObject>
#include <QPointer>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

namespace kelvaro::app {

// One side as the card shows it.
struct OverlapSideView {
    Q_GADGET
    QML_VALUE_TYPE(overlapSideView)
    Q_PROPERTY(QString letter MEMBER letter)
    Q_PROPERTY(QString path MEMBER path)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString location MEMBER location)
    Q_PROPERTY(QString facts MEMBER facts)
    Q_PROPERTY(double share MEMBER share)
    Q_PROPERTY(QString shareLine MEMBER shareLine)
    Q_PROPERTY(bool incomplete MEMBER incomplete)
    Q_PROPERTY(QString copiesLine MEMBER copiesLine)
    Q_PROPERTY(QString ignored MEMBER ignored)
    Q_PROPERTY(QString onlyHeadline MEMBER onlyHeadline)
    Q_PROPERTY(QStringList listed MEMBER listed)
    Q_PROPERTY(QString toggleTitle MEMBER toggleTitle)
    Q_PROPERTY(QString notListed MEMBER notListed)
    Q_PROPERTY(bool locked MEMBER locked)
    Q_PROPERTY(bool offersTick MEMBER offersTick)
    Q_PROPERTY(bool selected MEMBER selected)
    Q_PROPERTY(bool keeperBlocked MEMBER keeperBlocked)
public:
    QString letter;  // "A" or "B"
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
    QML_UNCREATABLE("Owned by the folder findings model")
    Q_PROPERTY(bool hasPair READ hasPair NOTIFY changed FINAL)
    Q_PROPERTY(QString pairId READ pairId NOTIFY changed FINAL)
    Q_PROPERTY(QString headline READ headline NOTIFY changed FINAL)
    Q_PROPERTY(QString explanation READ explanation NOTIFY changed FINAL)
    Q_PROPERTY(bool partial READ partial NOTIFY changed FINAL)
    Q_PROPERTY(kelvaro::app::OverlapSideView sideA READ sideA NOTIFY changed FINAL)
    Q_PROPERTY(kelvaro::app::OverlapSideView sideB READ sideB NOTIFY changed FINAL)

public:
    explicit OverlapCardModel(QObject* parent = nullptr);

    PairPages* pairs() const { return m_pairs; }
    void setPairs(PairPages* pairs);
    TickedFolders* ticked() const { return m_ticked; }
    void setTicked(TickedFolders* ticked);

    bool hasPair() const { return m_pair.has_value(); }
    QString pairId() const { return m_pair ? m_pair->identity() : QString(); }
    QString headline() const;
    QString explanation() const;
    bool partial() const { return m_pair && m_pair->relation == OverlapRelation::overlap; }
    OverlapSideView sideA() const { return side(true); }
    OverlapSideView sideB() const { return side(false); }
    OverlapSideView side(bool isA) const;

    // The tick of a side: unticks it, or ticks it when the rules allow.
    Q_INVOKABLE void tick(bool isA);
    // Shows every only-here path of a side, or the first 6 again.
    Q_INVOKABLE void toggleExpanded(bool isA);

signals:
    void changed();

private:
    void rebuild();
    void follow();

    QPointer<PairPages> m_pairs;
    QPointer<TickedFolders> m_ticked;
    std::optional<OverlapRow> m_pair;
    bool m_expandedA = false;
    bool m_expandedB = false;
};

}  // namespace kelvaro::app
