// The paged list behind the disk-space remainder sheet: the items behind a
// "more" piece of the map, loaded page by page on demand and appended.
#pragma once

#include "pagedlist.h"
#include "spacenodelist.h"
#include "spacequeries.h"
#include "spacetypes.h"

#include <QAbstractListModel>
#include <QFuture>
#include <QUuid>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>
#include <optional>

namespace kelvaro::app {

class SpaceRemainderList : public SpaceNodeList {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the disk-space model")
    Q_PROPERTY(QString title READ title CONSTANT FINAL)
    Q_PROPERTY(double itemCount READ itemCountValue CONSTANT FINAL)
    Q_PROPERTY(double bytes READ bytesValue CONSTANT FINAL)
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged FINAL)
    Q_PROPERTY(QString failure READ failureText NOTIFY failureChanged FINAL)
    Q_PROPERTY(bool exhausted READ exhausted NOTIFY exhaustedChanged FINAL)
    // "1.5 GB in all · largest first · 100 of 250 loaded".
    Q_PROPERTY(QString summary READ summary NOTIFY countChanged FINAL)
public:
    // One page: the items from `offset`, at most `limit` of them.
    using Fetch = std::function<QFuture<QList<SpaceNode>>(std::int64_t offset, std::int64_t limit)>;

    SpaceRemainderList(const QString& title, std::int64_t count, std::uint64_t bytes, std::int64_t start, Fetch fetch,
                       QObject* parent = nullptr);

    QUuid id() const { return m_id; }
    QString title() const { return m_title; }
    std::int64_t itemCount() const { return m_count; }
    std::uint64_t bytes() const { return m_bytes; }
    std::int64_t start() const { return m_start; }
    bool loading() const { return m_loading; }
    std::optional<QString> failure() const { return m_failure; }
    bool exhausted() const { return m_exhausted; }
    QString summary() const;

    // Fetches the next page when one is due: at most 100 items, never more
    // than are left, from `start` plus the items loaded.
    Q_INVOKABLE void loadMore();

signals:
    void loadingChanged();
    void failureChanged();
    void exhaustedChanged();

private:
    double itemCountValue() const { return static_cast<double>(m_count); }
    double bytesValue() const { return static_cast<double>(m_bytes); }
    QString failureText() const { return m_failure.value_or(QString()); }
    void setLoading(bool v);
    void setFailure(const std::optional<QString>& v);

    QUuid m_id = QUuid::createUuid();
    QString m_title;
    std::int64_t m_count = 0;
    std::uint64_t m_bytes = 0;
    std::int64_t m_start = 0;
    Fetch m_fetch;
    bool m_loading = false;
    std::optional<QString> m_failure;
    bool m_exhausted = false;
};

}  // namespace kelvaro::app
