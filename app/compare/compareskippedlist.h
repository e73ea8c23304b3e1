// What a comparison could not read, as its sheet lists it: the entries of
// folder A, then those of folder B, each with its reason's title and
// explanation, its name and the folder holding it.
#pragma once

#include "compareresult.h"

#include <QAbstractListModel>
#include <QLocale>
#include <QtQmlIntegration/qqmlintegration.h>

namespace kelvaro::app {

class CompareSkippedList : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the compare model")
    // "2 items could not be read. They are not in the comparison."
    Q_PROPERTY(QString summary READ summary CONSTANT FINAL)

public:
    enum Role {
        PathRole = Qt::UserRole + 1,  // the entry's whole path (a path key), for the file manager
        ShownNameRole,
        FolderRole,  // the folder holding it, from the home folder ("~/a")
        DirRole,
        ReasonRole,  // "unreadable", "denied" or "too_long"
        ReasonTitleRole,
        ExplanationRole,
        UnreadRole,  // always true: every entry listed could not be read
        SideRole,    // "Folder A" or "Folder B": the list's sections
    };

    CompareSkippedList(const CompareResult& result, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    QString summary() const { return summaryText(m_rows.size()); }

    // The sheet's summary for `count` entries.
    static QString summaryText(qsizetype count, const QLocale& locale = QLocale());
    // The link under the compare header; empty without any entry.
    static QString unreadLine(qsizetype count, const QLocale& locale = QLocale());
    // What a reason means here.
    static QString explanation(ScanSkipReason reason);

private:
    struct Row {
        bool sideA = true;
        ScanSkip skip;
        QString path;  // the whole path
    };
    QList<Row> m_rows;
};

}  // namespace kelvaro::app
