// Disk-space answers for tests, written as the engine writes them, with
// only the fields a test cares about given.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace kelvaro::app::test {

// A node of an engine answer, described only as far as a test needs. A default NodeSpec is a "dir"
// of 100 bytes with type "other", neither protected nor root, with no id and no children.
struct NodeSpec {
    QString kind = QStringLiteral("dir");
    // When unset, nodeJson leaves the "id" key out entirely rather than writing null.
    std::optional<std::uint64_t> id;
    QString path;
    std::uint64_t bytes = 100;
    QString type = QStringLiteral("other");
    bool isProtected = false;
    bool root = false;
    QByteArray children;  // a JSON array, or empty for none
    QByteArray exact;     // the path's bytes when they are not UTF-8 (`path` is then unused)
};

// Builds one node object by joining text. Each string field goes in as its UTF-8 bytes with no
// JSON escaping. The key order is kind, optional id, name and path, then the counters and flags.
inline QByteArray nodeJson(const NodeSpec& n) {
    // The name is what follows the last slash. For example, "/data/photos" has its slash at 5 and
    // gives "photos". A path with no slash gives -1 here, so mid(0) keeps the whole path.
    const qsizetype slash = n.path.lastIndexOf(u'/');
    // A whole-scan node ("all") always has an empty name, whatever its path.
    const QString name = n.kind == QLatin1String("all") ? QString() : n.path.mid(slash + 1);
    QByteArray j = "{\"kind\":\"" + n.kind.toUtf8() + "\",";
    if (n.id) j += "\"id\":" + QByteArray::number(quint64(*n.id)) + ",";
    // When exact bytes are given, the name and path come from them and `path` is ignored.
    if (!n.exact.isEmpty()) {
        // The engine's form: the text lossy, the exact bytes beside it.
        const QByteArray exactName = n.exact.mid(n.exact.lastIndexOf('/') + 1);
        // Going through QString::fromUtf8 and back turns each invalid sequence into U+FFFD, which
        // gives the lossy text. The base64 of the untouched bytes goes into name_bytes and
        // path_bytes.
        j += "\"name\":\"" + QString::fromUtf8(exactName).toUtf8() + "\",\"name_bytes\":\"" + exactName.toBase64() +
             "\",\"path\":\"" + QString::fromUtf8(n.exact).toUtf8() + "\",\"path_bytes\":\"" + n.exact.toBase64() +
             "\",";
    } else {
        // Without exact bytes, no *_bytes keys are written at all.
        j += "\"name\":\"" + name.toUtf8() + "\",\"path\":\"" + n.path.toUtf8() + "\",";
    }
    // Both "bytes" and "logical" take n.bytes. Files is fixed at 1, dirs at 0 and mtime at 0,
    // whatever the kind.
    j += "\"bytes\":" + QByteArray::number(quint64(n.bytes)) + ",\"logical\":" + QByteArray::number(quint64(n.bytes)) +
         ",\"files\":1,\"dirs\":0,\"type\":\"" + n.type.toUtf8() +
         "\",\"mtime\":0,\"incomplete\":false,\"dataless\":0,\"hard_linked\":false,\"protected\":" +
         (n.isProtected ? "true" : "false") + ",\"root\":" + (n.root ? "true" : "false");
    // A leaf has no "children" key at all, not an empty array.
    if (!n.children.isEmpty()) j += ",\"children\":" + n.children;
    return j + "}";
}

// Sets only the id, path and size; every other field keeps the NodeSpec default, including kind
// "dir".
inline NodeSpec dir(std::uint64_t id, const QString& path, std::uint64_t bytes = 100) {
    NodeSpec n;
    n.id = id;
    n.path = path;
    n.bytes = bytes;
    return n;
}

// Built on dir() so both share the same defaults; only the kind differs.
inline NodeSpec file(std::uint64_t id, const QString& path, std::uint64_t bytes = 100) {
    NodeSpec n = dir(id, path, bytes);
    n.kind = QStringLiteral("file");
    return n;
}

// No id and kind "all", so nodeJson writes an empty name and no "id" key.
inline NodeSpec wholeScan() {
    NodeSpec n;
    n.kind = QStringLiteral("all");
    n.path = QStringLiteral("/");
    return n;
}

// One level: the node, its trail ({id, name} pairs) and groups given as
// {key, items JSON array, rest count} triples.
struct GroupSpec {
    // The defaults give one group keyed "all" with no items and nothing left over.
    QString key = QStringLiteral("all");
    QByteArray items = "[]";
    std::uint64_t restCount = 0;
};

// Wraps a node in a one-level answer. The "types" list is always empty, and each group has fixed
// totals: 100 bytes, 1 file and rest bytes 0. For example, a trail {{1,"data"},{7,"photos"}}
// becomes [{"id":1,"name":"data"},{"id":7,"name":"photos"}].
inline QByteArray childrenJson(const NodeSpec& node, const QList<QPair<std::uint64_t, QString>>& trail,
                               const QString& by, const QList<GroupSpec>& groups) {
    QByteArray t = "[";
    for (qsizetype i = 0; i < trail.size(); ++i) {
        // A comma goes before every entry but the first, so an empty trail gives "[]".
        if (i) t += ",";
        t += "{\"id\":" + QByteArray::number(quint64(trail[i].first)) + ",\"name\":\"" + trail[i].second.toUtf8() +
             "\"}";
    }
    t += "]";
    QByteArray g = "[";
    for (qsizetype i = 0; i < groups.size(); ++i) {
        if (i) g += ",";
        g += "{\"key\":\"" + groups[i].key.toUtf8() + "\",\"bytes\":100,\"files\":1,\"items\":" + groups[i].items +
             ",\"rest\":{\"count\":" + QByteArray::number(quint64(groups[i].restCount)) + ",\"bytes\":0}}";
    }
    g += "]";
    return "{\"node\":" + nodeJson(node) + ",\"types\":[],\"trail\":" + t + ",\"by\":\"" + by.toUtf8() +
           "\",\"groups\":" + g + "}";
}

// An overview answer whose root list, time, size, removed count and file count can be set.
// Everything else is fixed: the volume has total 10000, free 4000 and available 3000; dirs is 2
// and logical is 900; every skipped counter is 0 with "recorded" true.
inline QByteArray overviewJson(std::int64_t generatedAt = 1700000000000, const QStringList& roots = {"/data"},
                               std::uint64_t bytes = 1000, std::uint64_t removed = 0, std::uint64_t files = 10) {
    QByteArray r = "[";
    // For example, {"/a","/b"} gives ["/a","/b"]. An empty list gives "[]".
    for (qsizetype i = 0; i < roots.size(); ++i) r += QByteArray(i ? "," : "") + "\"" + roots[i].toUtf8() + "\"";
    r += "]";
    return "{\"roots\":" + r + ",\"generated_at\":" + QByteArray::number(qint64(generatedAt)) +
           ",\"scan_time_ns\":5,\"volume\":{\"mount\":\"/\",\"total\":10000,\"free\":4000,\"available\":3000},"
           "\"files\":" +
           QByteArray::number(quint64(files)) + ",\"dirs\":2,\"bytes\":" + QByteArray::number(quint64(bytes)) +
           ",\"logical\":900,\"dataless_files\":0,\"dataless_logical\":0,\"hard_links\":0,\"excluded\":0,"
           "\"errors\":0,\"incomplete_dirs\":0,\"removed_count\":" +
           QByteArray::number(quint64(removed)) +
           ",\"removed_bytes\":0,\"skipped\":{\"recorded\":true,\"unreadable\":0,\"denied\":0,\"privacy\":0,"
           "\"partial\":0,\"other_volume\":0,\"app_library\":0,\"credentials\":0,\"excluded\":0},\"types\":[]}";
}

// Joins the nodes with commas in the order given, so an empty list gives "[]".
inline QByteArray nodesArray(const QList<NodeSpec>& nodes) {
    QByteArray a = "[";
    for (qsizetype i = 0; i < nodes.size(); ++i) a += QByteArray(i ? "," : "") + nodeJson(nodes[i]);
    return a + "]";
}

// A delete report where only the deleted count and the cancelled flag vary. Freed bytes are fixed
// at 1500000, there are no failures, and needs_rescan is always false.
inline QByteArray reportJson(std::uint64_t deleted, bool cancelled = false) {
    return "{\"deleted\":" + QByteArray::number(quint64(deleted)) +
           ",\"freed_bytes\":1500000,\"skipped_changed\":0,\"failed_count\":0,\"failed\":[],\"cancelled\":" +
           (cancelled ? "true" : "false") + ",\"needs_rescan\":false}";
}

}  // namespace kelvaro::app::test
