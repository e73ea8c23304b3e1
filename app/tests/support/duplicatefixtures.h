// Engine answers for the duplicate models' tests, built as the engine writes
// them, and small waits on the event loop.
#pragma once

#include "fakeresults.h"
#include "scanresults.h"
#include "testwaits.h"

#include <QByteArray>
#include <QFuture>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <QTest>

#include <atomic>
#include <functional>
#include <memory>

namespace kelvaro::app::test {

inline QByteArray jsonText(const QString& s) {
    QByteArray out = "\"";
    for (const char c : s.toUtf8()) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + '"';
}

inline QByteArray jsonList(const QStringList& items) {
    QByteArray out = "[";
    for (qsizetype i = 0; i < items.size(); ++i) out += (i ? "," : "") + jsonText(items[i]);
    return out + ']';
}

struct DirSpec {
    QString path;
    bool locked = false;
    // Given as the set's detail gives it when not 0.
    std::uint64_t linkedBytes = 0;
};

inline QByteArray dirJson(const DirSpec& d) {
    return "{\"path\":" + jsonText(d.path) + ",\"locked\":" + (d.locked ? "true" : "false") +
           ",\"newest_mtime\":0,\"skipped_entries\":0" +
           (d.linkedBytes ? ",\"linked_bytes\":" + QByteArray::number(qulonglong(d.linkedBytes)) : QByteArray()) + "}";
}

inline QByteArray dirsJson(const QList<DirSpec>& dirs) {
    QByteArray out = "[";
    for (qsizetype i = 0; i < dirs.size(); ++i) out += (i ? "," : "") + dirJson(dirs[i]);
    return out + ']';
}

// One identical set; `count` defaults to the number of dirs listed.
inline QByteArray setJson(std::int64_t index, const QList<DirSpec>& dirs, std::uint64_t bytes = 1000,
                          std::int64_t count = -1) {
    return "{\"index\":" + QByteArray::number(index) + ",\"digest\":\"d" + QByteArray::number(index) +
           "\",\"count\":" + QByteArray::number(count < 0 ? dirs.size() : count) +
           ",\"common_parent\":\"/s\",\"file_count\":3,\"bytes\":" + QByteArray::number(bytes) +
           ",\"reclaimable\":" + QByteArray::number(bytes) + ",\"dirs\":" + dirsJson(dirs) + "}";
}

// A plain set of two copies /s/<index>/a and /s/<index>/b.
inline QByteArray plainSet(std::int64_t index) {
    const QString base = QStringLiteral("/s/%1/").arg(index);
    return setJson(index, {{base + u'a'}, {base + u'b'}});
}

inline QByteArray sideJson(const QString& path) {
    return "{\"path\":" + jsonText(path) +
           ",\"locked\":false,\"files\":4,\"bytes\":400,\"newest_mtime\":0,\"skipped_entries\":0,\"complete\":true,"
           "\"identical_copies\":0,\"shared_files\":3,\"shared_bytes\":300,\"only_count\":1,\"only\":[]}";
}

inline QByteArray pairJson(const QString& a, const QString& b) {
    return "{\"relation\":\"a_in_b\",\"a\":" + sideJson(a) + ",\"b\":" + sideJson(b) + "}";
}

inline QByteArray pageJson(const QList<QByteArray>& rows, std::int64_t total, std::int64_t offset = 0) {
    QByteArray out = "{\"rows\":[";
    for (qsizetype i = 0; i < rows.size(); ++i) out += (i ? "," : "") + rows[i];
    return out + "],\"total\":" + QByteArray::number(total) + ",\"offset\":" + QByteArray::number(offset) + "}";
}

inline QJsonObject queryOf(const QByteArray& text) { return QJsonDocument::fromJson(text).object(); }

// A collection of `total` rows served a page at a time from the query's
// offset and limit; `row(i)` writes row number i.
inline std::function<QByteArray(const QByteArray&)> pagedAnswer(std::shared_ptr<std::atomic<int>> total,
                                                                std::function<QByteArray(int)> row) {
    return [total, row](const QByteArray& text) {
        const QJsonObject q = queryOf(text);
        const int offset = q.value(QStringLiteral("offset")).toInt();
        const int limit = q.value(QStringLiteral("limit")).toInt();
        QList<QByteArray> rows;
        for (int i = offset; i < std::min(offset + limit, total->load()); ++i) rows << row(i);
        return pageJson(rows, total->load(), offset);
    };
}

inline QByteArray reportJson(int deleted, bool needsRescan = false, bool cancelled = false) {
    return "{\"deleted\":" + QByteArray::number(deleted) + ",\"freed_bytes\":" + QByteArray::number(deleted * 10) +
           ",\"skipped_changed\":0,\"failed_count\":0,\"failed\":[],\"cancelled\":" + (cancelled ? "true" : "false") +
           ",\"needs_rescan\":" + (needsRescan ? "true" : "false") + "}";
}

// Open results over a fake, as a scan would leave them.
inline std::shared_ptr<ScanResults> openFakeResults(FakeResults& fake) {
    auto results = std::make_shared<ScanResults>(fake);
    results->openSession(QStringLiteral("/fake/last.kvs"), std::nullopt).waitForFinished();
    return results;
}

// The names of the fake's calls with this name.
inline int callCount(const FakeResults& fake, const QString& name) { return int(fake.callNames().count(name)); }

inline QList<QByteArray> callTexts(const FakeResults& fake, const QString& name) {
    QList<QByteArray> texts;
    for (const FakeResults::Call& c : fake.calls())
        if (c.name == name) texts << c.text;
    return texts;
}

}  // namespace kelvaro::app::test

// Waits until a held call has arrived (the event loop runs meanwhile, so
// queries that wait for a timer go out), then takes the arrival.
#define KV_ENTERED(gate)                                                   \
    do {                                                                   \
        QTRY_VERIFY_WITH_TIMEOUT((gate)->entered.available() >= 1, 10000); \
        (gate)->entered.acquire();                                         \
    } while (false)
