// `SkippedList`: what a scan left out, as the skipped sheet lists it, loaded
// a page at a time on demand; the duplicate and disk-space screens each turn
// their own entries into its rows.
#pragma once

#include "awaiting.h"
#include "pagedlist.h"

#include <QFuture>
#include <QList>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>

namespace kelvaro::app {

// One entry left out, with the texts its row shows.
struct SkippedEntry {
    QString reason;          // the reason's raw name
    QString path;            // a path key (pathkey.h)
    QString name;            // the name the scan gave it ("" when it gave none)
    std::uint64_t node = 0;  // its node in a disk-space scan (0 elsewhere)
    bool dir = false;
    QString reasonTitle;
    QString explanation;
    bool unread = true;  // it could not be read (not left out by a rule)
    QString shownName;
    QString folder;  // the folder holding it, as shown
};

// One page of entries; `total` counts every entry of the reason asked.
struct SkippedPage {
    QList<SkippedEntry> items;
    std::int64_t total = 0;
};

struct SkippedQuery {
    std::optional<QString> reason;  // raw; none for every reason
    std::int64_t offset = 0;
    std::int64_t limit = 0;
};

// The base is named in full: the QML type registration finds it by that name.
class SkippedList : public kelvaro::app::PagedList {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the screens' models")
    // The reason shown, raw; "" for every reason.
    Q_PROPERTY(QString reason READ reasonRaw NOTIFY reasonChanged FINAL)
    // What the reason shown means; "" for every reason.
    Q_PROPERTY(QString reasonExplanation READ reasonExplanation NOTIFY reasonChanged FINAL)
    // The sheet's summary of the list's total, where the list gives it ("3
    // items could not be read. …"); "" otherwise.
    Q_PROPERTY(QString summary READ summary NOTIFY totalChanged FINAL)
public:
    using Done = std::function<void(Outcome<SkippedPage>)>;
    // Asks for a page and hands its outcome to `done`, on `context`'s thread
    // and only while `context` lives (see skippedPages).
    using Fetch = std::function<void(const SkippedQuery& query, QObject* context, Done done)>;
    // The texts a screen gives the list: its summary from the total, and a
    // reason's explanation from its raw name. Either may be empty.
    struct Texts {
        std::function<QString(std::int64_t total)> summary;
        std::function<QString(const QString& reason)> explanation;
    };
    static constexpr int kPageSize = 200;
    enum Role {
        ReasonRole = Qt::UserRole + 1,
        PathRole,
        NameRole,
        NodeRole,
        DirRole,
        ReasonTitleRole,
        ExplanationRole,
        UnreadRole,
        ShownNameRole,
        FolderRole,
    };

    // `expected`: the count shown until the first page tells the list's own
    // total.
    SkippedList(std::int64_t expected, Fetch fetch, Texts texts = {}, QObject* parent = nullptr);

    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    const QList<SkippedEntry>& items() const { return m_items; }
    std::optional<SkippedEntry> at(int row) const;
    std::optional<QString> reason() const { return m_reason; }
    QString reasonExplanation() const;
    QString summary() const;

    // Fetches the next page of the reason shown when one is due (also after
    // a failure).
    Q_INVOKABLE void loadMore();
    // Switches the reason (also to the one already shown) and loads its
    // first page; a page of the old reason still on its way is dropped.
    void select(const std::optional<QString>& reason);
    // The same from QML: "" for every reason.
    Q_INVOKABLE void selectRaw(const QString& raw);

signals:
    void reasonChanged();

private:
    QString reasonRaw() const { return m_reason.value_or(QString()); }

    Fetch m_fetch;
    Texts m_texts;
    std::optional<QString> m_reason;
    QList<SkippedEntry> m_items;
    int m_generation = 0;
};

// A Fetch over a screen's own pages: `ask(query)` gives the future of one
// (a `Page` with `items` and `total`), `row(item)` turns each of its items
// into a row on the list's thread.
template <class Page, class Ask, class Row>
SkippedList::Fetch skippedPages(Ask ask, Row row) {
    return [ask = std::move(ask), row = std::move(row)](const SkippedQuery& query, QObject* context,
                                                        SkippedList::Done done) {
        whenDone(ask(query), context, [row, done = std::move(done)](Outcome<Page> page) {
            Outcome<SkippedPage> shown;
            shown.error = page.error;
            if (page.ok()) {
                SkippedPage rows;
                rows.total = page.value->total;
                rows.items.reserve(page.value->items.size());
                for (const auto& item : page.value->items) rows.items.append(row(item));
                shown.value = std::move(rows);
            }
            done(std::move(shown));
        });
    };
}

}  // namespace kelvaro::app
