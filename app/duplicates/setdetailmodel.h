// The detail pane of one identical set: which set is open, its copies with
// the copy that stays, the ticked, protected and blocked ones, and the taps
// and Keep presses that change the folder selection.
#pragma once

#include "setpages.h"
#include "tickedfolders.h"
#include "valuelistmodel.h"

#include <QObject>
#include <QPointer>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

namespace kelvaro::app {

// One copy as the pane shows it.
struct SetCopyLine {
    IdenticalDir dir;
    QString label;
    bool isKeeper = false;
    bool selected = false;
    bool blocked = false;  // ticking it would leave no untouched copy
    bool tappable = false;
    bool offersKeep = false;
};

// The lines of a set's shown copies under `selection`, labelled against
// the set's common parent and the home folder `home`.
QList<SetCopyLine> setCopyLines(const IdenticalSet& set, const QList<IdenticalDir>& shown,
                                const FolderSelection& selection, const QString& home);

// The roles of one copy of the open set.
enum class CopyRole {
    path = Qt::UserRole + 1,
    label,
    locked,
    newest,
    ignored,
    isKeeper,
    selected,
    blocked,
    tappable,
    offersKeep,
};

class SetDetailModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the folder findings model")
    Q_PROPERTY(int setIndex READ setIndex NOTIFY changed FINAL)
    Q_PROPERTY(QString name READ name NOTIFY changed FINAL)
    Q_PROPERTY(QString copiesLine READ copiesLine NOTIFY changed FINAL)
    Q_PROPERTY(QString reclaimLine READ reclaimLine NOTIFY changed FINAL)
    // Some copy may go: the reclaim line is green.
    Q_PROPERTY(bool reclaims READ reclaims NOTIFY changed FINAL)
    Q_PROPERTY(QString folderLine READ folderLine NOTIFY changed FINAL)
    Q_PROPERTY(QString commonParent READ commonParent NOTIFY changed FINAL)
    Q_PROPERTY(bool complete READ complete NOTIFY changed FINAL)
    Q_PROPERTY(QString loadingLine READ loadingLine NOTIFY changed FINAL)
    Q_PROPERTY(kelvaro::app::ValueListModel* copies READ copies CONSTANT FINAL)

public:
    explicit SetDetailModel(QObject* parent = nullptr);

    SetPages* sets() const { return m_sets; }
    void setSets(SetPages* sets);
    TickedFolders* ticked() const { return m_ticked; }
    void setTicked(TickedFolders* ticked);

    int setIndex() const { return m_set ? int(m_set->index) : -1; }
    QString name() const;
    QString copiesLine() const;
    QString reclaimLine() const;
    bool reclaims() const;
    QString folderLine() const;
    QString commonParent() const { return m_set ? m_set->commonParent : QString(); }
    bool complete() const;
    QString loadingLine() const;
    ValueListModel* copies() const { return m_copies; }
    const QList<SetCopyLine>& lines() const { return m_lines; }

    // A tap on a copy's row: ticks or unticks it, or shows why it may not.
    Q_INVOKABLE void tap(int row);
    // Keeps this copy and ticks the set's other copies.
    Q_INVOKABLE void keep(int row);

signals:
    void changed();

private:
    void rebuild();
    void follow();

    QPointer<SetPages> m_sets;
    QPointer<TickedFolders> m_ticked;
    std::optional<IdenticalSet> m_set;
    QList<IdenticalDir> m_shown;
    QList<SetCopyLine> m_lines;
    ValueListModel* m_copies = nullptr;
};

}  // namespace kelvaro::app
