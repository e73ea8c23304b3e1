// Recording disk-space scans in the volume's history file.
#include "queries/history.h"

#include "json/json_writer.h"
#include "platform/file_replace.h"
#include "json/json_reader.h"
#include "json/valid_utf8.h"
#include "queries/path_names.h"
#include "queries/space_context.h"
#include "space/space_paths.h"
#include "space/space_tree.h"
#include "space/wyhash.h"
#include "store/side_json.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kelvaro::engine::space {
namespace {

// Every parse failure is turned into this one exception, so parseHistory can reject the whole
// document with a single catch.
struct Invalid {};

// A number that readU64 refuses is rethrown as Invalid.
uint64_t readUnsigned(const JsonValue& value) {
    try {
        return readU64(value);
    } catch (const InvalidQuery&) {
        throw Invalid{};
    }
}

int64_t readSignedNumber(const JsonValue& value) {
    try {
        return readSigned(value);
    } catch (const InvalidQuery&) {
        throw Invalid{};
    }
}

// Returns a reference into the value itself; any kind other than a string is refused.
const std::string& readText(const JsonValue& value) {
    if (value.kind != JsonValue::Kind::String) throw Invalid{};
    return value.text;
}

// The exact bytes a "<key>_bytes" value gives (base64), or the text where it
// is null or absent.
std::string exactOr(const JsonValue* bytes, const std::string& text) {
    if (!bytes || bytes->kind == JsonValue::Kind::Null) return text;
    std::optional<std::string> exact = base64Decode(readText(*bytes));
    // A "_bytes" value that is not valid base64 makes the whole document invalid.
    if (!exact) throw Invalid{};
    return std::move(*exact);
}

// An optional member that is missing returns a shared, default-constructed value rather than null.
const JsonValue& member(const JsonValue& object, std::string_view key, bool required) {
    static const JsonValue absent;
    const JsonValue* found = object.find(key);
    if (!found) {
        if (required) throw Invalid{};
        return absent;
    }
    return *found;
}

// Only "generated_at" and "roots" are required; the counts, the types and the folders keep the
// defaults of HistoryEntry when absent.
HistoryEntry readEntry(const JsonValue& object) {
    if (object.kind != JsonValue::Kind::Object) throw Invalid{};
    HistoryEntry entry;
    const JsonValue* generated = object.find("generated_at");
    const JsonValue* roots = object.find("roots");
    if (!generated || !roots) throw Invalid{};
    entry.generatedAt = readSignedNumber(*generated);
    if (roots->kind != JsonValue::Kind::Array) throw Invalid{};
    const JsonValue* rootBytes = object.find("roots_bytes");
    // When "roots_bytes" is present it must be an array as long as "roots", and each of its items
    // gives the exact bytes of the root at the same index.
    if (rootBytes && (rootBytes->kind != JsonValue::Kind::Array || rootBytes->items.size() != roots->items.size()))
        throw Invalid{};
    for (size_t i = 0; i < roots->items.size(); ++i)
        entry.roots.push_back(exactOr(rootBytes ? &rootBytes->items[i] : nullptr, readText(roots->items[i])));
    if (const JsonValue* v = object.find("total")) entry.total = readUnsigned(*v);
    if (const JsonValue* v = object.find("free")) entry.free = readUnsigned(*v);
    if (const JsonValue* v = object.find("bytes")) entry.bytes = readUnsigned(*v);
    if (const JsonValue* v = object.find("files")) entry.files = readUnsigned(*v);
    if (const JsonValue* types = object.find("types")) {
        // "types" must hold exactly seven numbers, one for each type total.
        if (types->kind != JsonValue::Kind::Array || types->items.size() != 7) throw Invalid{};
        for (size_t t = 0; t < 7; ++t) entry.types[t] = readUnsigned(types->items[t]);
    }
    if (const JsonValue* folders = object.find("folders")) {
        if (folders->kind != JsonValue::Kind::Array) throw Invalid{};
        for (const JsonValue& folder : folders->items) {
            if (folder.kind != JsonValue::Kind::Object) throw Invalid{};
            RecordedFolder recorded;
            // Each recorded folder needs both "path" and "bytes"; its path can be given exactly
            // through "path_bytes".
            recorded.path = exactOr(folder.find("path_bytes"), readText(member(folder, "path", true)));
            recorded.bytes = readUnsigned(member(folder, "bytes", true));
            entry.folders.push_back(std::move(recorded));
        }
    }
    return entry;
}

enum class ReadOutcome { Read, Missing, Unreadable };

// The outcome steers the caller: a Missing file is created afresh, while an Unreadable one is
// never overwritten.
ReadOutcome readWholeFile(const std::string& path, std::string& out) {
    // Without blocking: a FIFO under the name is refused, never waited on.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    // Only ENOENT and ENOTDIR mean the file is missing; any other open error makes it unreadable.
    if (fd < 0) return errno == ENOENT || errno == ENOTDIR ? ReadOutcome::Missing : ReadOutcome::Unreadable;
    struct stat status {};
    ReadOutcome outcome = ReadOutcome::Read;
    // Anything that is not a regular file, such as a directory or a device, is unreadable.
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        outcome = ReadOutcome::Unreadable;
    } else if (static_cast<uint64_t>(status.st_size) > kHistoryFileLimit) {
        out.clear();  // oversized: treated as no document, and replaced
    } else {
        out.resize(static_cast<size_t>(status.st_size));
        size_t have = 0;
        for (;;) {
            // The buffer starts at the size reported by fstat and grows when full, so a file that
            // grew since then is still read. The first growth of a buffer of size 0 gives 4096
            // bytes, and growth stops at one byte past the limit so that an oversized read is
            // caught.
            if (have == out.size()) out.resize(std::min<uint64_t>(out.size() * 2 + 4096, kHistoryFileLimit + 1));
            const ssize_t got = ::read(fd, out.data() + have, out.size() - have);
            if (got < 0 && errno == EINTR) continue;
            if (got < 0) {
                outcome = ReadOutcome::Unreadable;
                break;
            }
            if (got == 0) break;
            have += static_cast<size_t>(got);
            // Reading stops as soon as the limit is passed, and the text is then cleared as for an
            // oversized file.
            if (have > kHistoryFileLimit) break;
        }
        out.resize(have);
        if (have > kHistoryFileLimit) out.clear();
    }
    ::close(fd);
    return outcome;
}

void writeFileAtomically(const std::string& path, const std::string& text) { replaceFile(path, text); }

}  // namespace

// Trailing slashes are dropped unless the folder is just "/". The file name holds the wyhash of
// the mount bytes, with seed 0, as 16 lower-case hex digits, so "/var/lib/" gives
// "/var/lib/space-history-" followed by the 16 digits and ".json".
std::string historyFilePath(std::string_view folder, std::string_view mount) {
    if (folder.size() > 1)
        while (!folder.empty() && folder.back() == '/') folder.remove_suffix(1);
    char key[17];
    std::snprintf(key, sizeof key, "%016llx", static_cast<unsigned long long>(wyhash(mount, 0)));
    std::string path(folder);
    path += "/space-history-";
    path += key;
    path += ".json";
    return path;
}

// One two-thousandth of the scanned bytes, but never less than 1 MiB: 10,000,000,000 bytes gives
// 5,000,000, while 1,000,000,000 bytes gives 500,000 and so the floor of 1,048,576 applies.
uint64_t recordingThreshold(uint64_t scannedBytes) { return std::max<uint64_t>(scannedBytes / 2000, 1048576); }

HistoryEntry buildHistoryEntry(const SpaceView& view, std::vector<std::string> roots, int64_t generatedAt) {
    HistoryEntry entry;
    entry.generatedAt = generatedAt;
    entry.roots = std::move(roots);
    entry.total = view.header64(160);
    entry.free = view.header64(168);
    // The file, byte and type totals are summed over the top-level nodes only, with saturation.
    forEachTopLevel(view, [&](uint64_t, const NodeRecord& node) {
        entry.files = saturatingAdd(entry.files, node.totals.files());
        entry.bytes = saturatingAdd(entry.bytes, node.totals.bytes());
        for (size_t t = 0; t < 7; ++t) entry.types[t] = saturatingAdd(entry.types[t], node.totals.typeBytes(t));
    });
    const uint64_t threshold = recordingThreshold(entry.bytes);
    LargestList best(kHistoryFolders);
    // Depth is 0 for a top-level node and one more for each level below it, capped at 4 so that it
    // fits in a byte. Only nodes at depth 3 or less whose bytes reach the threshold compete for
    // the kHistoryFolders places.
    std::vector<uint8_t> depth(view.nodeCount());
    for (uint64_t index = 0; index < view.nodeCount(); ++index) {
        const NodeRecord node = view.node(index);
        // A parent stands before its child; anything else was changed after the file was opened.
        if (node.parent != kNoParent && node.parent >= index) fail(SpaceFault::Corrupted);
        const uint32_t parentDepth = node.parent == kNoParent ? 0 : depth[node.parent] + 1u;
        depth[index] = static_cast<uint8_t>(std::min<uint32_t>(parentDepth, 4));
        if (depth[index] <= 3 && node.totals.bytes() >= threshold) best.offer(node.totals.bytes(), index);
    }
    for (const LargestItem& item : best.sorted()) entry.folders.push_back({spaceDirPath(view, item.id), item.bytes});
    return entry;
}

// One invalid entry rejects the whole document. The version must fit in 32 bits, the mount must be
// a string when present, and a missing "entries" member gives an empty list.
std::optional<std::vector<HistoryEntry>> parseHistory(std::string_view text) {
    auto document = parseJson(text);
    if (!document || document->kind != JsonValue::Kind::Object) return std::nullopt;
    try {
        if (const JsonValue* version = document->find("version")) {
            if (readUnsigned(*version) > UINT32_MAX) throw Invalid{};
        }
        if (const JsonValue* mount = document->find("mount")) readText(*mount);
        std::vector<HistoryEntry> entries;
        if (const JsonValue* list = document->find("entries")) {
            if (list->kind != JsonValue::Kind::Array) throw Invalid{};
            for (const JsonValue& item : list->items) entries.push_back(readEntry(item));
        }
        return entries;
    } catch (const Invalid&) {
        return std::nullopt;
    }
}

// The entry object is left open: the caller writes the remaining members and then must call
// endObject.
void writeEntryStart(json::Writer& writer, const HistoryEntry& entry) {
    writer.beginObject();
    writer.key("generated_at");
    writer.signedNumber(entry.generatedAt);
    writePathArrayMember(writer, "roots", entry.roots, [](const std::string& root) { return std::string_view(root); });
    writer.key("total");
    writer.number(entry.total);
    writer.key("free");
    writer.number(entry.free);
}

std::string serializeHistory(std::string_view mount, const std::vector<HistoryEntry>& entries) {
    std::string text;
    json::Writer writer(text);
    writer.beginObject();
    writer.key("version");
    writer.number(1);
    writePathMember(writer, "mount", mount);
    writer.key("entries");
    writer.beginArray();
    for (const HistoryEntry& entry : entries) {
        writeEntryStart(writer, entry);
        writer.key("bytes");
        writer.number(entry.bytes);
        writer.key("files");
        writer.number(entry.files);
        writer.key("types");
        writer.beginArray();
        for (uint64_t bytes : entry.types) writer.number(bytes);
        writer.endArray();
        writer.key("folders");
        writer.beginArray();
        for (const RecordedFolder& folder : entry.folders) {
            writer.beginObject();
            writePathMember(writer, "path", folder.path);
            writer.key("bytes");
            writer.number(folder.bytes);
            writer.endObject();
        }
        writer.endArray();
        writer.endObject();
    }
    writer.endArray();
    writer.endObject();
    return text;
}

// The order of the roots does not matter. A stored root matches another root with the same bytes,
// or one that is not valid UTF-8 whose valid-UTF-8 copy equals it.
bool sameRoots(const std::vector<std::string>& stored, const std::vector<std::string>& other) {
    if (stored.size() != other.size()) return false;
    for (const std::string& root : stored) {
        const bool found = std::any_of(other.begin(), other.end(), [&](const std::string& o) {
            return o == root || (!isValidUtf8(o) && validUtf8Copy(o) == root);
        });
        if (!found) return false;
    }
    return true;
}

HistoryRecord recordSpaceHistory(const SpaceView& view, const std::vector<std::string>& roots, int64_t generatedAt,
                                 std::string_view folder) {
    auto mount = view.mount();
    // A view without a mount cannot name its history file and is treated as corrupted.
    if (!mount) fail(SpaceFault::Corrupted);
    HistoryRecord record;
    record.mount = std::string(*mount);
    record.current = buildHistoryEntry(view, roots, generatedAt);

    // The file is named after the mount bytes as recorded.
    const std::string path = historyFilePath(folder, *mount);
    std::string text;
    const ReadOutcome outcome = readWholeFile(path, text);
    // An unreadable file still yields the current entry and the stored entries, but it is never
    // replaced, so addedNow is not set.
    bool mayWrite = outcome != ReadOutcome::Unreadable;
    if (outcome == ReadOutcome::Read) {
        // A file that does not parse leaves the entries empty, so the write below replaces it with
        // the current entry alone.
        if (auto stored = parseHistory(text)) record.entries = std::move(*stored);
    }
    for (const HistoryEntry& entry : record.entries) {
        // A scan already recorded with the same time and the same roots returns at once, so
        // nothing is written.
        if (entry.generatedAt == generatedAt && sameRoots(entry.roots, record.current.roots)) return record;
    }
    record.entries.push_back(record.current);
    // The stable sort puts the oldest entry first and keeps entries with equal times in their
    // order. Trimming then drops the oldest entries past kHistoryEntries, which can be the current
    // entry itself when it is the oldest.
    std::stable_sort(record.entries.begin(), record.entries.end(),
                     [](const HistoryEntry& a, const HistoryEntry& b) { return a.generatedAt < b.generatedAt; });
    if (record.entries.size() > kHistoryEntries)
        record.entries.erase(record.entries.begin(),
                             record.entries.begin() + static_cast<ptrdiff_t>(record.entries.size() - kHistoryEntries));
    if (mayWrite) {
        // The file is rewritten as a whole through replaceFile with the merged and trimmed list.
        writeFileAtomically(path, serializeHistory(record.mount, record.entries));
        record.addedNow = true;
    }
    return record;
}

}  // namespace kelvaro::engine::space
