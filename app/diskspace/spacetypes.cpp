#include "spacetypes.h"

#include "jsonio.h"

namespace kelvaro::app {
namespace {

using detail::JsonIn;

template <class E, std::size_t N>
std::optional<E> fromTable(const char* const (&names)[N], const QString& raw) {
    for (std::size_t i = 0; i < N; ++i) {
        if (raw == QLatin1String(names[i])) return static_cast<E>(i);
    }
    return std::nullopt;
}

const char* const kTypes[] = {"media", "documents", "code", "archives", "applications", "system", "other"};
const char* const kTypeTitles[] = {"Media", "Documents", "Code", "Archives", "Applications", "System", "Other"};
const char* const kKinds[] = {"dir", "file", "all"};
const char* const kGroupBy[] = {"folder", "type", "size"};
const char* const kLargest[] = {"files", "folders"};
const char* const kReasons[] = {"denied",       "privacy",     "unreadable",  "partial",
                                "other_volume", "app_library", "credentials", "excluded"};

std::optional<std::uint64_t> optionalU64(const JsonIn& in, const char* key) {
    if (const std::optional<JsonIn> v = in.optional(key)) return v->u64();
    return std::nullopt;
}

SpaceRest readRest(const JsonIn& in) { return {in.at("count").u64(), in.at("bytes").u64()}; }

SpaceTypeTotal readTypeTotal(const JsonIn& in) {
    SpaceTypeTotal t;
    t.type = in.at("type").oneOf(spaceTypeFromRaw);
    t.bytes = in.at("bytes").u64();
    t.files = optionalU64(in, "files");
    return t;
}

SpaceNode readNode(const JsonIn& in) {
    SpaceNode n;
    n.kind = in.at("kind").oneOf(spaceNodeKindFromRaw);
    n.id = optionalU64(in, "id");
    n.name = in.pathAt("name");
    n.path = in.pathAt("path");
    n.bytes = in.at("bytes").u64();
    n.logical = in.at("logical").u64();
    n.files = in.at("files").u64();
    n.dirs = in.at("dirs").u64();
    n.type = in.at("type").oneOf(spaceTypeFromRaw);
    n.mtime = in.at("mtime").i64();
    n.incomplete = in.at("incomplete").flag();
    n.dataless = in.at("dataless").u64();
    n.hardLinked = in.at("hard_linked").flag();
    n.isProtected = in.at("protected").flag();
    n.root = in.at("root").flag();
    if (const std::optional<JsonIn> c = in.optional("children")) {
        const QList<SpaceNode> list = c->list(readNode);
        n.children = std::vector<SpaceNode>(list.begin(), list.end());
    }
    if (const std::optional<JsonIn> r = in.optional("children_rest")) n.childrenRest = readRest(*r);
    return n;
}

SpaceCrumb readCrumb(const JsonIn& in) { return {in.at("id").u64(), in.pathAt("name")}; }

SpaceGroup readGroup(const JsonIn& in) {
    SpaceGroup g;
    g.key = in.at("key").text();
    g.bytes = in.at("bytes").u64();
    g.files = in.at("files").u64();
    g.items = in.at("items").list(readNode);
    g.rest = readRest(in.at("rest"));
    return g;
}

SpaceSkipCounts readSkipCounts(const JsonIn& in) {
    SpaceSkipCounts s;
    s.recorded = in.at("recorded").flag();
    s.unreadable = in.at("unreadable").u64();
    s.denied = in.at("denied").u64();
    s.privacy = in.at("privacy").u64();
    s.partial = in.at("partial").u64();
    s.otherVolume = in.at("other_volume").u64();
    s.appLibrary = in.at("app_library").u64();
    s.credentials = in.at("credentials").u64();
    s.excluded = in.at("excluded").u64();
    return s;
}

SpaceOverview readOverview(const JsonIn& in) {
    SpaceOverview o;
    o.roots = in.pathsAt("roots");
    o.generatedAt = in.at("generated_at").i64();
    o.scanTimeNs = in.at("scan_time_ns").u64();
    const JsonIn v = in.at("volume");
    o.volume = {v.pathAt("mount"), v.at("total").u64(), v.at("free").u64(), v.at("available").u64()};
    o.files = in.at("files").u64();
    o.dirs = in.at("dirs").u64();
    o.bytes = in.at("bytes").u64();
    o.logical = in.at("logical").u64();
    o.datalessFiles = in.at("dataless_files").u64();
    o.datalessLogical = in.at("dataless_logical").u64();
    o.hardLinks = in.at("hard_links").u64();
    o.excluded = in.at("excluded").u64();
    o.errors = in.at("errors").u64();
    o.incompleteDirs = in.at("incomplete_dirs").u64();
    o.removedCount = in.at("removed_count").u64();
    o.removedBytes = in.at("removed_bytes").u64();
    o.skipped = readSkipCounts(in.at("skipped"));
    o.types = in.at("types").list(readTypeTotal);
    return o;
}

SpaceChildren readChildren(const JsonIn& in) {
    SpaceChildren c;
    c.node = readNode(in.at("node"));
    c.types = in.at("types").list(readTypeTotal);
    c.trail = in.at("trail").list(readCrumb);
    c.by = in.at("by").oneOf(spaceGroupByFromRaw);
    c.groups = in.at("groups").list(readGroup);
    return c;
}

SpaceLargest readLargest(const JsonIn& in) {
    return {in.at("kind").oneOf(spaceLargestKindFromRaw), in.at("items").list(readNode)};
}

SpaceSuggestionKind readSuggestionKind(const JsonIn& in) {
    return {in.at("key").oneOf(spaceSuggestKeyFromRaw), in.at("count").u64(), in.at("bytes").u64(),
            in.at("items").list(readNode)};
}

SpaceSuggestions readSuggestions(const JsonIn& in) {
    return {in.at("stale_days").i64(), in.at("stale_min_bytes").u64(), in.at("kinds").list(readSuggestionKind)};
}

SpaceSkip readSkip(const JsonIn& in) {
    return {in.at("reason").oneOf(spaceSkipReasonFromRaw), in.pathAt("path"), in.pathAt("name"), in.at("node").u64(),
            in.at("dir").flag()};
}

SpaceSkipped readSkipped(const JsonIn& in) {
    return {in.at("items").list(readSkip), in.at("total").i64(), in.at("offset").i64()};
}

SpaceHistoryEntry readHistoryEntry(const JsonIn& in) {
    SpaceHistoryEntry e;
    e.generatedAt = in.at("generated_at").i64();
    e.roots = in.pathsAt("roots");
    e.total = in.at("total").u64();
    e.free = in.at("free").u64();
    e.used = in.at("used").u64();
    e.bytes = in.at("bytes").u64();
    e.files = in.at("files").u64();
    e.sameRoots = in.at("same_roots").flag();
    return e;
}

SpaceChange readChange(const JsonIn& in) {
    SpaceChange c;
    c.path = in.pathAt("path");
    c.id = optionalU64(in, "id");
    c.before = optionalU64(in, "before");
    c.now = in.at("now").u64();
    c.delta = in.at("delta").i64();
    return c;
}

SpaceHistory readHistory(const JsonIn& in) {
    SpaceHistory h;
    h.mount = in.pathAt("mount");
    h.current = in.at("current").i64();
    if (const std::optional<JsonIn> p = in.optional("previous")) h.previous = p->i64();
    h.entries = in.at("entries").list(readHistoryEntry);
    h.growth = in.at("growth").list(readChange);
    h.shrink = in.at("shrink").list(readChange);
    return h;
}

}  // namespace

QString spaceTypeRaw(SpaceType t) { return QLatin1String(kTypes[static_cast<int>(t)]); }
std::optional<SpaceType> spaceTypeFromRaw(const QString& raw) { return fromTable<SpaceType>(kTypes, raw); }
QString spaceTypeTitle(SpaceType t) { return QLatin1String(kTypeTitles[static_cast<int>(t)]); }
QString spaceNodeKindRaw(SpaceNodeKind k) { return QLatin1String(kKinds[static_cast<int>(k)]); }
std::optional<SpaceNodeKind> spaceNodeKindFromRaw(const QString& raw) { return fromTable<SpaceNodeKind>(kKinds, raw); }

QString spaceGroupByRaw(SpaceGroupBy g) { return QLatin1String(kGroupBy[static_cast<int>(g)]); }
std::optional<SpaceGroupBy> spaceGroupByFromRaw(const QString& raw) { return fromTable<SpaceGroupBy>(kGroupBy, raw); }

QString spaceLargestKindRaw(SpaceLargestKind k) { return QLatin1String(kLargest[static_cast<int>(k)]); }
std::optional<SpaceLargestKind> spaceLargestKindFromRaw(const QString& raw) {
    return fromTable<SpaceLargestKind>(kLargest, raw);
}

QString spaceSkipReasonRaw(SpaceSkipReason r) { return QLatin1String(kReasons[static_cast<int>(r)]); }
std::optional<SpaceSkipReason> spaceSkipReasonFromRaw(const QString& raw) {
    return fromTable<SpaceSkipReason>(kReasons, raw);
}
const QList<SpaceSkipReason>& allSpaceSkipReasons() {
    static const QList<SpaceSkipReason> all{SpaceSkipReason::denied,      SpaceSkipReason::privacy,
                                            SpaceSkipReason::unreadable,  SpaceSkipReason::partial,
                                            SpaceSkipReason::otherVolume, SpaceSkipReason::appLibrary,
                                            SpaceSkipReason::credentials, SpaceSkipReason::excluded};
    return all;
}

QString SpaceNode::key() const { return kindRaw() + u'-' + (id ? QString::number(*id) : QStringLiteral("all")); }

QString SpaceGroup::labelFor(const QString& key) {
    if (const std::optional<SpaceType> t = spaceTypeFromRaw(key)) return spaceTypeTitle(*t);
    if (key == QLatin1String("all")) return QStringLiteral("Contents");
    static const QPair<const char*, const char*> bands[] = {
        {"over_1g", "Over 1 GB"},     {"100m_1g", "100 MB \u2013 1 GB"}, {"10m_100m", "10 \u2013 100 MB"},
        {"1m_10m", "1 \u2013 10 MB"}, {"under_1m", "Under 1 MB"},
    };
    for (const auto& [band, title] : bands) {
        if (key == QLatin1String(band)) return QString::fromUtf8(title);
    }
    return key;
}

std::uint64_t SpaceSkipCounts::count(SpaceSkipReason reason) const {
    switch (reason) {
    case SpaceSkipReason::denied: return denied;
    case SpaceSkipReason::privacy: return privacy;
    case SpaceSkipReason::unreadable: return unreadable;
    case SpaceSkipReason::partial: return partial;
    case SpaceSkipReason::otherVolume: return otherVolume;
    case SpaceSkipReason::appLibrary: return appLibrary;
    case SpaceSkipReason::credentials: return credentials;
    case SpaceSkipReason::excluded: return excluded;
    }
    return 0;
}

QList<QPair<SpaceSkipReason, std::uint64_t>> SpaceSkipCounts::entries() const {
    QList<QPair<SpaceSkipReason, std::uint64_t>> out;
    for (SpaceSkipReason r : allSpaceSkipReasons()) {
        if (const std::uint64_t n = count(r)) out.append({r, n});
    }
    return out;
}

std::uint64_t SpaceSkipCounts::unreadTotal() const { return denied + privacy + unreadable + partial; }
std::uint64_t SpaceSkipCounts::leftOutTotal() const { return otherVolume + appLibrary + credentials + excluded; }

std::optional<SpaceSuggestionKind> SpaceSuggestions::kind(SpaceSuggestKey key) const {
    for (const SpaceSuggestionKind& k : kinds) {
        if (k.key == key) return k;
    }
    return std::nullopt;
}

template <>
SpaceOverview decodeAnswer<SpaceOverview>(const QString& a) {
    return detail::readAnswer(a, readOverview);
}
template <>
SpaceChildren decodeAnswer<SpaceChildren>(const QString& a) {
    return detail::readAnswer(a, readChildren);
}
template <>
SpaceLargest decodeAnswer<SpaceLargest>(const QString& a) {
    return detail::readAnswer(a, readLargest);
}
template <>
SpaceSuggestions decodeAnswer<SpaceSuggestions>(const QString& a) {
    return detail::readAnswer(a, readSuggestions);
}
template <>
SpaceSkipped decodeAnswer<SpaceSkipped>(const QString& a) {
    return detail::readAnswer(a, readSkipped);
}
template <>
SpaceHistory decodeAnswer<SpaceHistory>(const QString& a) {
    return detail::readAnswer(a, readHistory);
}

}  // namespace kelvaro::app
