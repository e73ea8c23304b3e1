/*
 * Turns a keep rules object into a KeepSpec and applies it to one duplicate group at a time,
 * choosing the copy that stays and flagging the copies a delete may remove. planGroup tries its
 * steps in a fixed order (pins, the by-type rule set, preferred folders, the delete-only area,
 * then the fallback), and the first step that picks a keeper ends the search. Its results come
 * back only through the reused GroupPlan flag vectors, which hold one entry per live copy. The
 * clone-tag helpers count storage rather than paths, so copies that share a non-zero tag are
 * counted once in both the savings and the freed bytes.
 */
#include "queries/keep_rules.h"

#include "queries/filters.h"
#include "queries/path_names.h"
#include "json/valid_utf8.h"

#include <unordered_map>
#include <unordered_set>

namespace kelvaro::engine {
namespace {

KeepFallback parseFallback(const JsonValue& value) {
    // The cast relies on the order of this list matching the KeepFallback values 0, 1 and 2.
    return KeepFallback(readEnum(value, {"oldest", "newest", "shortest_path"}));
}

std::vector<KeepTypeRule> parseTypeRules(const JsonValue& value) {
    requireArray(value);
    std::vector<KeepTypeRule> rules;
    for (const auto& item : value.items) {
        requireObject(item);
        KeepTypeRule rule;
        const auto* ext = item.find("ext");
        // A rule without "ext" is rejected. The other members are optional and keep their
        // defaults: empty folder lists and the Oldest fallback.
        if (ext == nullptr) throw InvalidQuery{};
        rule.ext = readString(*ext);
        if (const auto* v = item.find("prefer_under")) rule.preferUnder = readPaths(*v);
        if (const auto* v = item.find("avoid_under")) rule.avoidUnder = readPaths(*v);
        if (const auto* v = item.find("fallback")) rule.fallback = parseFallback(*v);
        rules.push_back(std::move(rule));
    }
    return rules;
}

std::vector<KeepPin> parsePins(const JsonValue& value) {
    requireArray(value);
    std::vector<KeepPin> pins;
    for (const auto& item : value.items) {
        requireObject(item);
        const auto* hash = item.find("hash");
        const auto* path = item.find("path");
        // A pin needs both members; a missing one throws instead of skipping the pin.
        if (hash == nullptr || path == nullptr) throw InvalidQuery{};
        pins.push_back(KeepPin{readString(*hash), readPathName(*path)});
    }
    return pins;
}

// Each byte becomes two lower-case digits, high nibble first, so 0xA7 gives "a7" and the 32 bytes
// give 64 characters.
std::string digestHex(const std::array<uint8_t, 32>& digest) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(64);
    for (uint8_t b : digest) {
        out.push_back(kHex[b >> 4]);
        out.push_back(kHex[b & 15]);
    }
    return out;
}

// Among candidates (flag set), the one the fallback picks.
std::optional<size_t> chooseByFallback(KeepFallback fallback, std::span<const LiveMember> members,
                                       const std::vector<uint8_t>& candidate) {
    // Oldest takes the first candidate in stored order without comparing mtime. Newest and
    // ShortestPath replace the choice only on a strictly better value, so ties go to the earlier
    // copy. The result is empty when no copy is a candidate.
    std::optional<size_t> best;
    for (size_t i = 0; i < members.size(); ++i) {
        if (!candidate[i]) continue;
        if (!best) {
            best = i;
            if (fallback == KeepFallback::Oldest) return best;
            continue;
        }
        if (fallback == KeepFallback::Newest && members[i].mtime > members[*best].mtime) best = i;
        if (fallback == KeepFallback::ShortestPath && members[i].path.size() < members[*best].path.size()) best = i;
    }
    return best;
}

}  // namespace

KeepSpec parseKeepSpec(const JsonValue* object) {
    KeepSpec keep;
    // A missing object gives empty lists and the Oldest fallback.
    if (object == nullptr) return keep;
    requireObject(*object);
    if (const auto* v = object->find("prefer_under")) keep.preferUnder = readPaths(*v);
    if (const auto* v = object->find("avoid_under")) keep.avoidUnder = readPaths(*v);
    if (const auto* v = object->find("fallback")) keep.fallback = parseFallback(*v);
    if (const auto* v = object->find("by_type")) keep.byType = parseTypeRules(*v);
    if (const auto* v = object->find("pins")) keep.pins = parsePins(*v);
    if (const auto* v = object->find("delete_only_under")) keep.deleteOnlyUnder = readPaths(*v);
    return keep;
}

size_t GroupPlan::targetCount() const {
    size_t n = 0;
    for (uint8_t t : targets) n += t ? 1 : 0;
    return n;
}

bool isUnderAnyFolder(std::string_view path, std::span<const std::string> folders) {
    for (const auto& folder : folders) {
        if (liesIn(path, folder)) return true;
    }
    return false;
}

void planGroup(const ProtectionSettings& protection, const KeepSpec& keep, const std::array<uint8_t, 32>& digest,
               std::span<const LiveMember> members, GroupPlan& plan) {
    const size_t n = members.size();
    // Every field is reset, so a GroupPlan reused across groups carries nothing over from the
    // previous group.
    plan.keeper.reset();
    plan.locked.assign(n, 0);
    plan.targets.assign(n, 0);
    for (size_t i = 0; i < n; ++i) plan.locked[i] = isInProtectedLocation(protection, members[i].path) ? 1 : 0;
    plan.untouchable = plan.locked;
    // An empty group leaves no keeper and empty flag vectors.
    if (n == 0) return;

    // A copy becomes a target only when it is not untouchable and, if deleteOnlyUnder is set, lies
    // under one of those folders.
    auto finish = [&](std::optional<size_t> keeper, bool markKeeper) {
        plan.keeper = keeper;
        if (keeper && markKeeper) plan.untouchable[*keeper] = 1;
        for (size_t i = 0; i < n; ++i) {
            if (plan.untouchable[i]) continue;
            if (!keep.deleteOnlyUnder.empty() && !isUnderAnyFolder(members[i].path, keep.deleteOnlyUnder)) continue;
            plan.targets[i] = 1;
        }
    };

    // 1. Pins.
    if (!keep.pins.empty()) {
        const std::string hex = digestHex(digest);
        std::string scratch;
        for (const auto& pin : keep.pins) {
            // A pin applies only when its hash has exactly 64 characters and equals the digest,
            // ignoring ASCII case.
            if (pin.hash.size() != 64 || !equalsIgnoringAsciiCase(pin.hash, hex)) continue;
            for (size_t i = 0; i < n; ++i) {
                // An exact byte match wins first, and the earliest matching copy is taken.
                if (members[i].path == pin.path.bytes) return finish(i, true);
            }
            // An exact pin matches only by bytes. Any other pin is compared with the repaired text
            // of the copies whose paths are not UTF-8.
            if (pin.path.exact) continue;
            // A text copied from an answer pins the one copy it stands for;
            // one that fits several look-alike copies pins none.
            std::optional<size_t> alike;
            bool several = false;
            for (size_t i = 0; i < n && !several; ++i) {
                if (isValidUtf8(members[i].path) || toValidUtf8(members[i].path, scratch) != pin.path.bytes) continue;
                // "several" is set only by a look-alike copy with different bytes, so the same
                // path listed twice still pins.
                several = alike.has_value() && members[*alike].path != members[i].path;
                alike = i;
            }
            if (alike && !several) return finish(*alike, true);
        }
    }

    // 2. The rule set: a by-type rule for the first copy's extension, or keep's own.
    const std::vector<std::string>* prefer = &keep.preferUnder;
    const std::vector<std::string>* avoid = &keep.avoidUnder;
    KeepFallback fallback = keep.fallback;
    // Only the first copy's extension chooses the rule, and the first matching rule wins. A copy
    // with no extension matches only a rule whose ext is empty.
    const std::string_view ext = pathExtension(members[0].path);
    for (const auto& rule : keep.byType) {
        if (ext.empty() ? rule.ext.empty() : equalsIgnoringAsciiCase(rule.ext, ext)) {
            prefer = &rule.preferUnder;
            avoid = &rule.avoidUnder;
            fallback = rule.fallback;
            break;
        }
    }

    // 3. Preferred folders, in order; locked copies may be chosen.
    for (const auto& folder : *prefer) {
        for (size_t i = 0; i < n; ++i) {
            // Folders are tried in list order and copies in stored order, so an earlier folder
            // beats an earlier copy.
            if (liesIn(members[i].path, folder)) return finish(i, true);
        }
    }

    // 4. A copy outside the delete-only area stays anyway.
    if (!keep.deleteOnlyUnder.empty()) {
        for (size_t i = 0; i < n; ++i) {
            // The keeper is not marked untouchable here, because finish already spares every copy
            // outside the delete-only area.
            if (!isUnderAnyFolder(members[i].path, keep.deleteOnlyUnder)) return finish(i, false);
        }
    }

    // 5. Fallback, first avoiding the avoided folders.
    std::vector<uint8_t> candidate(n, 0);
    bool any = false;
    for (size_t i = 0; i < n; ++i) {
        candidate[i] = !plan.locked[i] && !isUnderAnyFolder(members[i].path, *avoid);
        any = any || candidate[i];
    }
    // When every unlocked copy lies under an avoided folder, the avoid list is dropped and all
    // unlocked copies compete.
    if (!any) {
        for (size_t i = 0; i < n; ++i) candidate[i] = !plan.locked[i];
    }
    const auto chosen = chooseByFallback(fallback, members, candidate);
    if (!chosen) {
        // Every copy is locked: report the first, mark nothing more.
        plan.keeper = 0;
        return;
    }
    finish(chosen, true);
}

uint64_t distinctCopies(std::span<const LiveMember> members) {
    uint64_t distinct = 0;
    std::unordered_set<uint32_t> tags;
    for (const auto& m : members) {
        // For example, the tags 0, 0, 5, 5, 7 give 4 distinct copies.
        if (m.cloneTag == 0) ++distinct;
        else if (tags.insert(m.cloneTag).second) ++distinct;
    }
    return distinct;
}

uint64_t groupSavings(uint64_t size, std::span<const LiveMember> members) {
    const uint64_t distinct = distinctCopies(members);
    // For example, a size of 100 with 4 distinct copies gives 300.
    return distinct == 0 ? 0 : saturatingMul(size, distinct - 1);
}

uint64_t freedBytes(uint64_t size, std::span<const LiveMember> members, std::span<const uint8_t> deleted) {
    uint64_t freed = 0;
    // Per non-zero tag: whether any live copy with it stays.
    std::unordered_map<uint32_t, bool> tagKept;
    for (size_t i = 0; i < members.size(); ++i) {
        const uint32_t tag = members[i].cloneTag;
        if (tag == 0) {
            if (deleted[i]) freed = saturatingAdd(freed, size);
            continue;
        }
        // try_emplace never resets an entry, so one kept copy keeps its tag marked as kept
        // whatever order the copies come in.
        auto [it, inserted] = tagKept.try_emplace(tag, false);
        if (!deleted[i]) it->second = true;
    }
    // A tag with no copy left frees its storage once.
    for (const auto& [tag, kept] : tagKept) {
        if (!kept) freed = saturatingAdd(freed, size);
    }
    return freed;
}

}  // namespace kelvaro::engine
