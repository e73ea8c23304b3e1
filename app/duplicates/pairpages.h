// The page of overlapping folder pairs on show: its rows as the pair list
// reads them, the total past the page and the open pair.
#pragma once

#include "folderfindings.h"
#include "folderpages.h"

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

// The base is named in full: the QML type registration finds it by that name.
class PairPages : public kelvaro::app::FolderPages {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the folder findings model")
    // The open pair's identity, "" for none (the page's first pair is shown).
    Q_PROPERTY(QString openPair READ openPairForQml WRITE setOpenPairForQml NOTIFY openPairChanged FINAL)
    // The page row of the pair the card shows (openRow), -1 while the page
    // has none: the pair list's current row. Announced once a new page's
    // rows are in the list, so a view never reads it against the old rows.
    Q_PROPERTY(int openRowIndex READ openRowIndex NOTIFY openRowChanged FINAL)

public:
    explicit PairPages(QObject* parent = nullptr);

    const QList<OverlapRow>& rows() const { return m_pairs; }

    void show(QList<OverlapRow> rows, int total, int page);
    void clear();

    std::optional<QString> openPair() const { return m_openPair; }
    void setOpenPair(const std::optional<QString>& id);
    // The page's pair whose identity is openPair, else the page's first.
    std::optional<OverlapRow> openRow() const;
    int openRowIndex() const;
    // Opens the pair of this page row; a row outside the page does nothing.
    Q_INVOKABLE void openAt(int row);

signals:
    void openPairChanged();
    // openRow and openRowIndex may have changed: another pair was opened,
    // or the rows were replaced.
    void openRowChanged();

private:
    QVariant data(const OverlapRow& pair, PairRole role) const;
    QString openPairForQml() const { return m_openPair.value_or(QString()); }
    void setOpenPairForQml(const QString& id) { setOpenPair(id.isEmpty() ? std::nullopt : std::optional(id)); }

    QList<OverlapRow> m_pairs;
    std::optional<QString> m_openPair;
};

}  // namespace kelvaro::app
