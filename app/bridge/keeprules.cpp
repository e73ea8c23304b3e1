/*
 * Converts the keep rules and group filters between their records and JSON. The wire form has
 * snake_case keys for engine queries and answers; the stored form keeps the per-extension rules in
 * the user's settings with camelCase keys. One writer and one reader of a rule serve both forms
 * through a RuleKeys pair, so the two stay field-for-field alike. The qHash overloads cover the
 * same fields as each record's defaulted equality.
 */
#include "keeprules.h"

#include "jsonio.h"
#include "querywriters.h"

namespace kelvaro::app {
namespace {

using detail::Json;
using detail::JsonIn;
using detail::jsonTexts;
using detail::utf8;

// The two key namings of a per-extension rule: towards the engine and in the
// user's stored settings.
struct RuleKeys {
    const char* preferUnder;
    const char* avoidUnder;
};
constexpr RuleKeys kWireKeys{"prefer_under", "avoid_under"};
constexpr RuleKeys kStoredKeys{"preferUnder", "avoidUnder"};

// Writes all four members, empty lists as empty arrays; the preferred and avoided folders go as
// plain texts, not as path keys.
Json ruleJson(const KeepTypeRule& r, const RuleKeys& keys) {
    Json j = Json::object();
    j["ext"] = utf8(r.ext);
    j[keys.preferUnder] = jsonTexts(r.preferUnder);
    j[keys.avoidUnder] = jsonTexts(r.avoidUnder);
    j["fallback"] = utf8(keepFallbackRaw(r.fallback));
    return j;
}

// Every member is required; a missing key, a non-string list element or an unknown fallback text
// throws DecodeError naming that member's path.
KeepTypeRule readRule(const JsonIn& in, const RuleKeys& keys) {
    KeepTypeRule r;
    r.ext = in.at("ext").text();
    r.preferUnder = in.at(keys.preferUnder).texts();
    r.avoidUnder = in.at(keys.avoidUnder).texts();
    r.fallback = in.at("fallback").oneOf(keepFallbackFromRaw);
    return r;
}

KeepTypeRule readWireRule(const JsonIn& in) { return readRule(in, kWireKeys); }
KeepTypeRule readStoredRule(const JsonIn& in) { return readRule(in, kStoredKeys); }

KeepPin readPin(const JsonIn& in) { return {in.at("hash").text(), in.at("path").text()}; }

KeepSpec readKeep(const JsonIn& in) {
    KeepSpec k;
    k.preferUnder = in.at("prefer_under").texts();
    k.avoidUnder = in.at("avoid_under").texts();
    k.fallback = in.at("fallback").oneOf(keepFallbackFromRaw);
    k.byType = in.at("by_type").list(readWireRule);
    k.pins = in.at("pins").list(readPin);
    k.deleteOnlyUnder = in.at("delete_only_under").texts();
    return k;
}

}  // namespace

QString keepFallbackRaw(KeepFallback f) {
    switch (f) {
    case KeepFallback::oldest: return QStringLiteral("oldest");
    case KeepFallback::newest: return QStringLiteral("newest");
    case KeepFallback::shortestPath: return QStringLiteral("shortest_path");
    }
    // Reached only for a value outside the enumeration; the empty text it gives matches nothing in
    // keepFallbackFromRaw.
    return QString();
}

std::optional<KeepFallback> keepFallbackFromRaw(const QString& raw) {
    // Matching is exact and case-sensitive: "shortest_path" gives shortestPath, "Oldest" gives
    // nothing.
    for (const KeepFallback f : kAllKeepFallbacks)
        if (keepFallbackRaw(f) == raw) return f;
    return std::nullopt;
}

size_t qHash(const GroupFilters& f, size_t seed) noexcept {
    // Each optional hashes its presence along with its text, so an absent filter and one set to an
    // empty text hash apart, as they also compare unequal.
    return qHashMulti(seed, f.text, f.minBytes, f.redundantOnly, f.under.has_value(), f.under.value_or(QString()),
                      f.name.has_value(), f.name.value_or(QString()), f.ext.has_value(), f.ext.value_or(QString()));
}
size_t qHash(const KeepTypeRule& r, size_t seed) noexcept {
    return qHashMulti(seed, r.ext, r.preferUnder, r.avoidUnder, int(r.fallback));
}
size_t qHash(const KeepPin& p, size_t seed) noexcept { return qHashMulti(seed, p.hash, p.path); }
size_t qHash(const KeepSpec& k, size_t seed) noexcept {
    return qHashMulti(seed, k.preferUnder, k.avoidUnder, int(k.fallback), k.byType, k.pins, k.deleteOnlyUnder);
}

namespace detail {

Json toJson(const GroupFilters& f) {
    Json j = Json::object();
    j["text"] = utf8(f.text);
    j["min_bytes"] = f.minBytes;
    j["redundant_only"] = f.redundantOnly;
    // The folder is a path key, so non-UTF-8 bytes go as a bytes object; name and ext go as plain
    // texts.
    if (f.under) j["under"] = jsonPath(*f.under);
    if (f.name) j["name"] = utf8(*f.name);
    if (f.ext) j["ext"] = utf8(*f.ext);
    return j;
}

Json toJson(const KeepSpec& k) {
    Json j = Json::object();
    j["prefer_under"] = jsonTexts(k.preferUnder);
    j["avoid_under"] = jsonTexts(k.avoidUnder);
    j["fallback"] = utf8(keepFallbackRaw(k.fallback));
    Json rules = Json::array();
    for (const KeepTypeRule& r : k.byType) rules.push_back(ruleJson(r, kWireKeys));
    j["by_type"] = std::move(rules);
    Json pins = Json::array();
    // Pin paths and the delete folders are path keys and go through jsonPath, unlike the prefer
    // and avoid folders.
    for (const KeepPin& p : k.pins) pins.push_back(Json{{"hash", utf8(p.hash)}, {"path", jsonPath(p.path)}});
    j["pins"] = std::move(pins);
    j["delete_only_under"] = jsonPaths(k.deleteOnlyUnder);
    return j;
}

}  // namespace detail

template <>
KeepSpec decodeAnswer<KeepSpec>(const QString& text) {
    return detail::readAnswer(text, readKeep);
}

QString encodeStoredKeepTypeRules(const QList<KeepTypeRule>& rules) {
    Json a = Json::array();
    for (const KeepTypeRule& r : rules) a.push_back(ruleJson(r, kStoredKeys));
    return detail::dump(a);
}

QList<KeepTypeRule> decodeStoredKeepTypeRules(const QString& text) {
    // The root must be an array, and any element that fails throws, so one bad rule rejects the
    // whole list.
    return detail::readListAnswer(text, readStoredRule);
}

}  // namespace kelvaro::app
