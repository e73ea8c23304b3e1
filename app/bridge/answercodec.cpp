/*
 * Decodes the engine's JSON answers for a scan overview, a delete report and a removed status into
 * the header's structs, and throws DecodeError at the first member that is missing or of the wrong
 * type. Each decoder builds one Reader over the whole answer. The Reader parses the text once and
 * accepts only an object at the top. Its typed getters then each look up one key through find,
 * which treats null like a missing key. Required keys use u64, i64, array or boolean. Optional
 * keys use u64Or0, or boolean with required false, and read as 0 or false when absent.
 */
#include "answercodec.h"

#include <nlohmann/json.hpp>

#include <cstddef>

namespace kelvaro::app {
namespace {

using nlohmann::json;

// Reads the members of one answer object, failing on the first bad one.
class Reader {
public:
    explicit Reader(const QString& text) {
        const QByteArray bytes = text.toUtf8();
        // Passing false makes parse return a discarded value instead of throwing, so the check
        // below turns every syntax error into this one DecodeError.
        m_root = json::parse(bytes.begin(), bytes.end(), nullptr, false);
        if (m_root.is_discarded()) throw DecodeError("The data couldn’t be read because it isn’t in the correct format.");
        if (!m_root.is_object()) throw DecodeError("Expected an object.");
    }

    const json* find(const char* key, bool required) const {
        auto it = m_root.find(key);
        // A JSON null counts as absent: a required key holding null fails, and an optional one
        // reads as missing.
        if (it == m_root.end() || it->is_null()) {
            if (required) throw DecodeError(std::string("No value for key \"") + key + "\".");
            return nullptr;
        }
        // The pointer points into m_root, so it is valid only while this Reader lives.
        return &*it;
    }

    static std::uint64_t asU64(const json& v, const char* key) {
        if (v.is_number_unsigned()) return v.get<std::uint64_t>();
        // A signed integer that is not negative is accepted as well; -1 and 2.5 fall through to
        // the throw.
        if (v.is_number_integer() && v.get<std::int64_t>() >= 0) return static_cast<std::uint64_t>(v.get<std::int64_t>());
        throw DecodeError(std::string("Expected an unsigned integer for key \"") + key + "\".");
    }

    // Dereferencing without a check is fine because find with required true throws instead of
    // returning null.
    std::uint64_t u64(const char* key) const { return asU64(*find(key, true), key); }
    std::uint64_t u64Or0(const char* key) const {
        const json* v = find(key, false);
        return v ? asU64(*v, key) : 0;
    }
    std::int64_t i64(const char* key) const {
        const json& v = *find(key, true);
        // An unsigned value above INT64_MAX, such as 9223372036854775808, would wrap when read as
        // int64_t, so it is refused.
        if (v.is_number_integer() && !(v.is_number_unsigned() && v.get<std::uint64_t>() > INT64_MAX))
            return v.get<std::int64_t>();
        throw DecodeError(std::string("Expected an integer for key \"") + key + "\".");
    }
    bool boolean(const char* key, bool required = true) const {
        const json* v = find(key, required);
        if (!v) return false;
        if (!v->is_boolean()) throw DecodeError(std::string("Expected a Boolean for key \"") + key + "\".");
        return v->get<bool>();
    }
    const json& array(const char* key) const {
        const json& v = *find(key, true);
        if (!v.is_array()) throw DecodeError(std::string("Expected an array for key \"") + key + "\".");
        return v;
    }
    // key only names the list in the message; v is one element, not a looked-up member.
    static QString string(const json& v, const char* key) {
        if (!v.is_string()) throw DecodeError(std::string("Expected a string in \"") + key + "\".");
        return QString::fromStdString(v.get<std::string>());
    }

private:
    json m_root;
};

}  // namespace

QString snakeCase(const QString& fieldName) {
    QString out;
    for (const QChar c : fieldName) {
        // An underscore goes before each capital except a leading one: MinBytes gives min_bytes,
        // and useSHA256 gives use_s_h_a256.
        if (c.isUpper()) {
            if (!out.isEmpty()) out += u'_';
            out += c.toLower();
        } else {
            out += c;
        }
    }
    return out;
}

QString takeAnswer(const char* text) { return text ? QString::fromUtf8(text) : QString(); }

ScanOverview decodeScanOverview(const QString& answer) {
    const Reader r(answer);
    ScanOverview o;
    // A single non-string element fails the whole decode.
    for (const json& root : r.array("roots")) o.roots << Reader::string(root, "roots");
    // generated_at is taken as milliseconds since the epoch, placed in UTC.
    o.generatedAt = QDateTime::fromMSecsSinceEpoch(r.i64("generated_at"), Qt::UTC);
    o.filesScanned = r.u64("files_scanned");
    o.bytesScanned = r.u64("bytes_scanned");
    o.duplicateGroups = r.u64("duplicate_groups");
    o.duplicateFiles = r.u64("duplicate_files");
    o.spaceSavings = r.u64("space_savings");
    o.scanTimeNs = r.u64("scan_time_ns");
    o.excludedEntries = r.u64("excluded_entries");
    o.failedPaths = r.u64("failed_paths");
    // From here on every key is optional, so an answer without them decodes with zeros and
    // hasDirectories false.
    o.datalessSkipped = r.u64Or0("dataless_skipped");
    o.datalessBytes = r.u64Or0("dataless_bytes");
    o.hasDirectories = r.boolean("has_directories", false);
    o.dirsAnalyzed = r.u64Or0("dirs_analyzed");
    o.dirsIncomplete = r.u64Or0("dirs_incomplete");
    o.identicalSets = r.u64Or0("identical_sets");
    o.overlaps = r.u64Or0("overlaps");
    o.redundantPairs = r.u64Or0("redundant_pairs");
    o.reclaimable = r.u64Or0("reclaimable");
    return o;
}

DeleteReport decodeDeleteReport(const QString& answer) {
    const Reader r(answer);
    DeleteReport d;
    d.deleted = r.u64("deleted");
    d.freedBytes = r.u64("freed_bytes");
    d.skippedChanged = r.u64("skipped_changed");
    d.failedCount = r.u64("failed_count");
    // A non-array entry throws, and so does any non-string element inside one.
    for (const json& entry : r.array("failed")) {
        if (!entry.is_array()) throw DecodeError("Expected an array in \"failed\".");
        QStringList texts;
        for (const json& t : entry) texts << Reader::string(t, "failed");
        // Only (path, message) pairs are shown; other entries are dropped.
        if (texts.size() == 2) d.failed.append({texts[0], texts[1]});
    }
    // Both flags are required here, unlike hasDirectories in the overview.
    d.cancelled = r.boolean("cancelled");
    d.needsRescan = r.boolean("needs_rescan");
    return d;
}

RemovedStatus decodeRemovedStatus(const QString& answer) {
    const Reader r(answer);
    return {r.i64("count"), r.boolean("needs_rescan")};
}

}  // namespace kelvaro::app
