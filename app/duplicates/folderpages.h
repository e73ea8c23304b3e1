// `FolderPages`: what the page of identical sets and the page of overlapping
// pairs share: the list model of the rows, the total past the page, the page
// on show, the kind control's text and the ticks the rows show.
#pragma once

#include "folderselection.h"
#include "valuelistmodel.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>

#include <cstdint>
#include <functional>
#include <optional>

namespace kelvaro::app {

// A subclass holds its rows and answers its roles; it puts a page on show
// with `takePage` and empties it with `dropPage`, then emits `changed`, so
// that what it keeps beside the rows has followed by then.
class FolderPages : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(kelvaro::app::ValueListModel* rows READ rowsModel CONSTANT FINAL)
    Q_PROPERTY(int total READ total NOTIFY changed FINAL)
    Q_PROPERTY(int page READ page NOTIFY changed FINAL)
    // The kind control's choice: its name and total.
    Q_PROPERTY(QString segment READ segment NOTIFY changed FINAL)

public:
    using SegmentText = QString (*)(std::int64_t total);

    int total() const { return m_total; }
    int page() const { return m_page; }
    QString segment() const { return m_segmentText(m_total); }
    ValueListModel* rowsModel() const { return m_model; }

    // The ticks the rows show.
    void setSelection(const FolderSelection& selection);

signals:
    void changed();

protected:
    // `roleNames`, `counter` and `reader` make the rows' list model (read
    // only once the subclass is made); `tickRole` is the role that follows
    // the ticks; `segmentText` words the kind control's choice.
    FolderPages(QHash<int, QByteArray> roleNames, ValueListModel::Counter counter, ValueListModel::Reader reader,
                int tickRole, SegmentText segmentText, QObject* parent);

    const FolderSelection& selection() const { return m_selection; }

    // Unless `rows` are the ones `held` and the total and page are the same,
    // the rows, total and page change inside the list model's reset, with
    // `alongside` (what the subclass derives from its rows); whether they
    // changed.
    template <typename Row>
    bool takePage(QList<Row>& held, QList<Row>& rows, int total, int page,
                  const std::function<void()>& alongside = {}) {
        if (rows == held && total == m_total && page == m_page) return false;
        m_model->replace([&] {
            held = std::move(rows);
            m_total = total;
            m_page = page;
            if (alongside) alongside();
        });
        return true;
    }
    // No rows, total or page, as `takePage` puts them; whether any was there.
    template <typename Row>
    bool dropPage(QList<Row>& held, const std::function<void()>& alongside = {}) {
        if (held.isEmpty() && m_total == 0 && m_page == 0) return false;
        m_model->replace([&] {
            held.clear();
            m_total = m_page = 0;
            if (alongside) alongside();
        });
        return true;
    }
    // The index of the row whose `key` is `open`, else of the first row; -1
    // without rows.
    template <typename Row, typename Key, typename KeyOf>
    static int openIndexOf(const QList<Row>& rows, const std::optional<Key>& open, KeyOf key) {
        if (rows.isEmpty()) return -1;
        for (qsizetype i = 0; open && i < rows.size(); ++i)
            if (key(rows.at(i)) == *open) return int(i);
        return 0;
    }

private:
    int m_total = 0;
    int m_page = 0;
    FolderSelection m_selection;
    int m_tickRole = 0;
    SegmentText m_segmentText = nullptr;
    ValueListModel* m_model = nullptr;
};

}  // namespace kelvaro::app
