// The disk-space skipped sheet as it reads it: the list of what the scan
// left out while the sheet is open, and the summary and reason chips of the
// scan's skipped counts; a row's folder button hands its folder to the map.
#pragma once

#include "skippedlist.h"
#include "spacequeries.h"
#include "spacetypes.h"

#include <QFuture>
#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>
#include <optional>

namespace kelvaro::app {

// One skipped entry as its row shows it.
SkippedEntry spaceSkippedEntry(const SpaceSkip& skip);

class SpaceSkippedSheet : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The disk-space model owns its skipped sheet.")
    // The list while the sheet is open, else null.
    Q_PROPERTY(kelvaro::app::SkippedList* list READ list NOTIFY listChanged FINAL)
    // The sheet's summary and reason chips ({ reason, title, count }).
    Q_PROPERTY(QString summary READ summary NOTIFY countsChanged FINAL)
    Q_PROPERTY(QVariantList chips READ chips NOTIFY countsChanged FINAL)

public:
    using Counts = std::function<std::optional<SpaceSkipCounts>()>;
    using Fetch = std::function<QFuture<SpaceSkipped>(const SpaceSkippedQuery&)>;

    // `counts` is asked each time a text is read (none without results); its
    // owner sends `countsChanged` when what it answers changes. `fetch` asks
    // the results for a page of the list.
    SpaceSkippedSheet(Counts counts, Fetch fetch, QObject* parent = nullptr);

    SkippedList* list() const { return m_list; }
    QString summary() const;
    QVariantList chips() const;
    // Opens the sheet on a new list of every reason.
    Q_INVOKABLE void open();
    Q_INVOKABLE void close() { setList(nullptr); }
    // A row's folder button: the sheet closes and the row's entry goes to
    // `rowOpened`; nothing for a row that is not loaded.
    Q_INVOKABLE void openRow(int row);

signals:
    void listChanged();
    void countsChanged();
    void rowOpened(const kelvaro::app::SpaceSkip& skip);

private:
    void setList(SkippedList* list);

    Counts m_counts;
    Fetch m_fetch;
    QPointer<SkippedList> m_list;
};

}  // namespace kelvaro::app
