// Keep rules: which copy of a duplicate group stays and which copies a
// delete of the group removes.
#pragma once

#include "core/saturating.h"
#include "protection/protection.h"
#include "json/json_reader.h"
#include "queries/path_names.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kelvaro::engine {

enum class KeepFallback : uint8_t { Oldest = 0, Newest = 1, ShortestPath = 2 };

struct KeepTypeRule {
    std::string ext;
    std::vector<std::string> preferUnder;
    std::vector<std::string> avoidUnder;
    KeepFallback fallback = KeepFallback::Oldest;
};

struct KeepPin {
    std::string hash;
    PathName path;
};

struct KeepSpec {
    std::vector<std::string> preferUnder;
    std::vector<std::string> avoidUnder;
    KeepFallback fallback = KeepFallback::Oldest;
    std::vector<KeepTypeRule> byType;
    std::vector<KeepPin> pins;
    std::vector<std::string> deleteOnlyUnder;
};

// Reads a keep rules object (throws InvalidQuery); nullptr gives the defaults.
KeepSpec parseKeepSpec(const JsonValue* object);

// One live copy of a stored group.
struct LiveMember {
    std::string_view path;
    int64_t mtime = 0;
    uint32_t position = 0;  // within the stored group
    uint32_t cloneTag = 0;
};

// The outcome of the keep rules for one group; one flag per live copy.
struct GroupPlan {
    std::optional<size_t> keeper;  // index into the live copies
    std::vector<uint8_t> locked;
    std::vector<uint8_t> untouchable;
    std::vector<uint8_t> targets;
    size_t targetCount() const;
};

// True when `path` is one of `folders` or lies below one of them.
bool isUnderAnyFolder(std::string_view path, std::span<const std::string> folders);

// Applies `keep` to a group's live copies (in stored order). `digest` is the
// group's content digest, for the pins.
void planGroup(const ProtectionSettings& protection, const KeepSpec& keep, const std::array<uint8_t, 32>& digest,
               std::span<const LiveMember> members, GroupPlan& plan);

// Each copy with clone tag 0 once, plus each distinct non-zero tag once.
uint64_t distinctCopies(std::span<const LiveMember> members);

// size × (distinct − 1), saturating; 0 for no copies.
uint64_t groupSavings(uint64_t size, std::span<const LiveMember> members);

// Bytes freed when the copies flagged in `deleted` go: each untagged copy
// frees `size`; the copies of one non-zero tag free `size` once, and only
// when every live copy with that tag goes.
uint64_t freedBytes(uint64_t size, std::span<const LiveMember> members, std::span<const uint8_t> deleted);

}  // namespace kelvaro::engine
