// The page of overlapping folder pairs on show: its rows as the pair list
// reads them, the total past the page and the open pair.
#pragma once

#include "folderfindings.h"
#include "folderselection.h"
#include "valuelistmodel.h"

#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

namespace kelvaro::app {

// The roles of an overlapping pair of folders.
enum class PairRole {
    pairId = Qt::UserRole + 1,
    relation,
    open,
    share,       // the row's share text, "40%"
    sharedSize,  // the larger shared size of the two sides, as text
    badge,       // "SAME", "A ⊂ B", "B ⊂ A" or "PARTIAL"
    badgeSides,  // the badge's text around its "⊂" sign, or the whole text
    partial,     // each folder has files the other lacks
    nameA,       // "A  " and side A's last component
    nameB,
    help,    // both folders in full, for the tooltip
    ticked,  // either side is ticked for deletion
};

class PairPages : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the folder findings model")
    Q_PROPERTY(kelvaro::app::ValueListModel* rows READ rowsModel CONSTANT FINAL)
    Q_PROPERTY(int total READ total NOTIFY changed FINAL)
    Q_PROPERTY(int page READ page NOTIFY changed FINAL)
    // The kind control's choice: its name and total.
    Q_PROPERTY(QString segment READ segment NOTIFY changed FINAL)
    // The open pair's identity, "" for none (the page's first pair is shown).
    Q_PROPERTY(QString openPair READ openPairForQml WRITE setOpenPairForQml NOTIFY openPairChanged FINAL)
    // The page row of the pair the card shows (openRow), -1 while the page
    // has none: the pair list's current row. Announced once a new page's
    // rows are in the list, so a view never reads it against the old rows.
    Q_PROPERTY(int openRowIndex READ openRowIndex NOTIFY openRowChanged FINAL)

public:
    explicit PairPages(QObject* parent = nullptr);

    const QList<OverlapRow>& rows() const { return m_pairs; }
    int total() const { return m_total; }
    int page() const { return m_page; }
    QString segment() const;
    ValueListModel* rowsModel() const { return m_model; }

    void show(QList<OverlapRow> rows, int total, int page);
    void clear();
    // The ticks the rows show.
    void setSelection(const FolderSelection& selection);

    std::optional<QString> openPair() const { return m_openPair; }
    void setOpenPair(const std::optional<QString>& id);
    // The page's pair whose identity is openPair, else the page's first.
    std::optional<OverlapRow> openRow() const;
    int openRowIndex() const;
    // Opens the pair of this page row; a row outside the page does nothing.
    Q_INVOKABLE void openAt(int row);

signals:
    void changed();
    void openPairChanged();
    // openRow and openRowIndex may have changed: another pair was opened,
    // or the rows were replaced.
    void openRowChanged();

private:
    QVariant data(const OverlapRow& pair, PairRole role) const;
    QString openPairForQml() const { return m_openPair.value_or(QString()); }
    void setOpenPairForQml(const QString& id) { setOpenPair(id.isEmpty() ? std::nullopt : std::optional(id)); }

    QList<OverlapRow> m_pairs;
    int m_total = 0;
    int m_page = 0;
    FolderSelection m_selection;
    std::optional<QString> m_openPair;
    ValueListModel* m_model = nullptr;
};

}  // namespace kelvaro::app
