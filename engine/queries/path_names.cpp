/*
 * Reads the paths a host names in JSON, writes paths into JSON answers, and resolves names against
 * a results file's paths. Writing copies each path once, checks and repairs that copy, calls the
 * test hook, then writes only from the copy. PathNameMatch is built from the names and is offered
 * every candidate path. Only after that does it answer outcome, resolved, named and amongSeveral
 * from the hits it gathered. The hook and its context are process-wide atomics.
 */
#include "queries/path_names.h"

#include "store/side_json.h"
#include "json/json_writer.h"
#include "json/valid_utf8.h"

#include <atomic>

namespace kelvaro::engine {

PathName readPathName(const JsonValue& value) {
    // A plain string is its own bytes and is not exact, so a path whose repaired text equals it
    // may still match it.
    if (value.kind == JsonValue::Kind::String) return PathName{value.text, false};
    requireObject(value);
    const JsonValue* encoded = value.find("bytes");
    // The object must hold exactly one member, "bytes": an empty object, or one with any extra
    // member, is refused.
    if (encoded == nullptr || value.members.size() != 1) throw InvalidQuery{};
    auto bytes = base64Decode(readString(*encoded));
    if (!bytes) throw InvalidQuery{};
    return PathName{std::move(*bytes), true};
}

std::vector<PathName> readPathNames(const JsonValue& value) {
    requireArray(value);
    std::vector<PathName> out;
    out.reserve(value.items.size());
    for (const auto& item : value.items) out.push_back(readPathName(item));
    return out;
}

// The exact flag is dropped: these callers compare bytes as they stand.
std::string readPath(const JsonValue& value) { return readPathName(value).bytes; }

std::vector<std::string> readPaths(const JsonValue& value) {
    requireArray(value);
    std::vector<std::string> out;
    out.reserve(value.items.size());
    for (const auto& item : value.items) out.push_back(readPath(item));
    return out;
}

std::optional<std::string> readOptionalPath(const JsonValue& value) {
    if (value.isNull()) return std::nullopt;
    return readPath(value);
}

namespace detail {
namespace {
std::atomic<PathCheckedHook> g_pathCheckedHook{nullptr};
std::atomic<void*> g_pathCheckedContext{nullptr};
}  // namespace

// The context is stored before the hook, and the hook with release order, so a reader whose
// acquire load sees the new hook also sees its context.
void setPathCheckedHook(PathCheckedHook hook, void* context) {
    g_pathCheckedContext.store(context, std::memory_order_relaxed);
    g_pathCheckedHook.store(hook, std::memory_order_release);
}

void pathChecked(std::string_view source) {
    if (const PathCheckedHook hook = g_pathCheckedHook.load(std::memory_order_acquire))
        hook(source, g_pathCheckedContext.load(std::memory_order_relaxed));
}
}  // namespace detail

namespace {

// One path as an answer writes it: its own copy of the bytes, whether they
// are valid UTF-8, and its text for display.
struct CopiedPath {
    std::string bytes;
    std::string repaired;
    bool valid = true;

    // Every later step reads this copy, so a rewrite of the source cannot make the check and the
    // written text disagree. The hook gets the source only after the check.
    explicit CopiedPath(std::string_view source) : bytes(source) {
        valid = isValidUtf8(bytes);
        if (!valid) repaired = validUtf8Copy(bytes);
        detail::pathChecked(source);
    }
    std::string_view text() const { return valid ? std::string_view(bytes) : std::string_view(repaired); }
};

}  // namespace

void writePathMember(json::Writer& writer, std::string_view key, std::string_view bytes) {
    const CopiedPath path(bytes);
    writer.key(key).string(path.text());
    if (!path.valid) writer.key(std::string(key) + "_bytes").string(base64Encode(path.bytes));
}

void writePathArrayMember(json::Writer& writer, std::string_view key, std::span<const std::string_view> paths) {
    // All paths are copied before writing starts, so the text array and the bytes array come from
    // the same copies.
    std::vector<CopiedPath> copies(paths.begin(), paths.end());
    writer.key(key).beginArray();
    bool exactNeeded = false;
    for (const CopiedPath& path : copies) {
        writer.string(path.text());
        exactNeeded = exactNeeded || !path.valid;
    }
    writer.endArray();
    if (!exactNeeded) return;
    writer.key(std::string(key) + "_bytes").beginArray();
    for (const CopiedPath& path : copies) {
        if (path.valid) writer.null();
        else writer.string(base64Encode(path.bytes));
    }
    writer.endArray();
}

// Every name goes into m_byBytes and only text names into m_byText. Equal names share one key,
// with each index listed under it.
PathNameMatch::PathNameMatch(std::span<const PathName> names)
    : m_exactHit(names.size(), false), m_textHits(names.size()) {
    for (size_t i = 0; i < names.size(); ++i) {
        m_byBytes[names[i].bytes].push_back(i);
        if (!names[i].exact) m_byText[names[i].bytes].push_back(i);
    }
}

bool PathNameMatch::offer(std::string_view path) {
    bool fits = false;
    // A bytes hit marks every name with those bytes, text names included.
    if (auto it = m_byBytes.find(std::string(path)); it != m_byBytes.end()) {
        for (size_t i : it->second) m_exactHit[i] = true;
        fits = true;
    }
    // A path of valid UTF-8 is its own text: only other paths can look alike.
    if (m_byText.empty() || isValidUtf8(path)) return fits;
    // Hits are a set of views into the offered bytes, so a path offered twice counts once.
    if (auto it = m_byText.find(validUtf8Copy(path)); it != m_byText.end()) {
        for (size_t i : it->second) m_textHits[i].insert(path);
        fits = true;
    }
    return fits;
}

// An exact hit wins; otherwise one look-alike is Found, none is Missing, and two or more are
// Several.
PathNameMatch::Outcome PathNameMatch::outcome(size_t name) const {
    if (m_exactHit[name]) return Outcome::Found;
    if (m_textHits[name].size() == 1) return Outcome::Found;
    return m_textHits[name].empty() ? Outcome::Missing : Outcome::Several;
}

// Returns `given` for an exact hit, and also for Missing or Several, which the header reserves for
// Found.
std::string_view PathNameMatch::resolved(size_t name, std::string_view given) const {
    if (m_exactHit[name] || m_textHits[name].size() != 1) return given;
    return *m_textHits[name].begin();
}

// A matching text name counts only when it has no exact hit and exactly one look-alike, the same
// test outcome uses for Found.
bool PathNameMatch::named(std::string_view path) const {
    if (auto it = m_byBytes.find(std::string(path)); it != m_byBytes.end()) return true;
    if (m_byText.empty() || isValidUtf8(path)) return false;
    if (auto it = m_byText.find(validUtf8Copy(path)); it != m_byText.end()) {
        for (size_t i : it->second) {
            if (!m_exactHit[i] && m_textHits[i].size() == 1) return true;
        }
    }
    return false;
}

// The mirror of named: a matching text name with no exact hit and two or more look-alikes.
bool PathNameMatch::amongSeveral(std::string_view path) const {
    if (m_byText.empty() || isValidUtf8(path)) return false;
    if (auto it = m_byText.find(validUtf8Copy(path)); it != m_byText.end()) {
        for (size_t i : it->second) {
            if (!m_exactHit[i] && m_textHits[i].size() > 1) return true;
        }
    }
    return false;
}

}  // namespace kelvaro::engine
