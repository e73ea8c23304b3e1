// The entries a duplicate scan left out, as the sheet lists them: loaded a
// page at a time on demand and appended, each with the reason's title and
// explanation, its name and the folder holding it.
#pragma once

#include "pagedlist.h"
#include "scanskipped.h"

#include <QFuture>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>

namespace kelvaro::app {

// The base is named in full: the QML type registration finds it by that name.
class ScanSkippedList : public kelvaro::app::PagedList {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the duplicate scan model")
    // "3 items could not be read. They are not in the duplicate results."
    Q_PROPERTY(QString summary READ summary NOTIFY totalChanged FINAL)
public:
    using Fetch = std::function<QFuture<ScanSkipped>(const ScanSkippedQuery&)>;
    static constexpr int kPageSize = 200;
    enum Role {
        ReasonRole = Qt::UserRole + 1,
        PathRole,
        DirRole,
        ReasonTitleRole,
        ExplanationRole,
        UnreadRole,  // always true: every entry listed could not be read
        ShownNameRole,
        FolderRole,
    };

    // `expected`: the count the overview gives, shown until the first page
    // tells the list's own total.
    ScanSkippedList(std::int64_t expected, Fetch fetch, QObject* parent = nullptr);

    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    const QList<ScanSkip>& items() const { return m_items; }
    QString summary() const;

    // Fetches the next page when one is due (also after a failure).
    Q_INVOKABLE void loadMore();

private:
    Fetch m_fetch;
    QList<ScanSkip> m_items;
};

}  // namespace kelvaro::app
