// The disk-space queries: overview, children, largest items, skipped entries.
#include "store/mapping_guard.h"
#include "core/boundary.h"
#include "space/file_types.h"
#include "queries/space_rows.h"

#include <algorithm>

namespace kelvaro::engine::space {
namespace {

constexpr std::string_view kChildrenQueryText = "disk-space query is not valid JSON";
constexpr std::string_view kLargestQueryText = "largest-items query is not valid JSON";
constexpr std::string_view kSkippedQueryText = "skipped-entries query is not valid JSON";

constexpr std::array<std::string_view, 8> kReasonNames = {"unreadable",   "denied",      "privacy",     "partial",
                                                          "other_volume", "app_library", "credentials", "excluded"};
constexpr std::array<std::string_view, 5> kBandKeys = {"over_1g", "100m_1g", "10m_100m", "1m_10m", "under_1m"};
constexpr std::array<uint64_t, 5> kBandFloors = {1073741824ull, 104857600ull, 10485760ull, 1048576ull, 0};

const char* finish(ResultsHandle& handle) { return handle.answer.c_str(); }

// Parses `text` with `read` (which fills the query fields); an unreadable
// query sets `message`. Returns false when the query failed.
template <typename Read>
bool readQuery(ResultsHandle& handle, const char* text, std::string_view message, Read&& read) {
    try {
        std::optional<JsonValue> storage;
        const JsonValue& object = parseQueryObject(text, storage);
        for (const auto& [key, value] : object.members) read(key, value);
        return true;
    } catch (const InvalidQuery&) {
        setLastError(handle, message);
    } catch (const std::bad_alloc&) {
        setOutOfMemoryError(handle);
    }
    return false;
}

uint8_t bandOf(uint64_t bytes) {
    for (uint8_t band = 0; band < kBandFloors.size(); ++band)
        if (bytes >= kBandFloors[band]) return band;
    return 4;
}

std::array<uint64_t, 7> typeBytesOf(const NodeTotals& totals) {
    std::array<uint64_t, 7> bytes{};
    for (size_t t = 0; t < 7; ++t) bytes[t] = totals.typeBytes(t);
    return bytes;
}

struct ChildrenQuery {
    std::optional<uint64_t> node;
    std::optional<std::string> path;
    uint32_t by = 0;
    uint64_t limit = 150;
    uint64_t perGroup = 40;
    uint64_t depth = 1;
    uint64_t nestedLimit = 16;
    uint64_t offset = 0;
    std::optional<std::string> group;
};

void writeTrail(const SpaceQueryContext& context, json::Writer& writer, SpaceTarget target) {
    writer.beginArray();
    if (target) {
        std::vector<uint64_t> chain;
        uint64_t current = *target;
        for (;;) {
            if (chain.size() > context.view.nodeCount()) fail(SpaceFault::Invalid);
            chain.push_back(current);
            const NodeRecord node = nodeAt(context.view, current);
            if (node.parent == kNoParent) break;
            current = node.parent;
        }
        for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
            writer.beginObject();
            writer.key("id");
            writer.number(*it);
            writePathMember(writer, "name", nodeName(context.view, nodeAt(context.view, *it)));
            writer.endObject();
        }
    }
    writer.endArray();
}

void writeGroupedFiles(const SpaceQueryContext& context, json::Writer& writer, const ChildrenQuery& query,
                       uint64_t firstFile, uint64_t endFile) {
    const bool byType = query.by == 1;
    const size_t groupCount = byType ? 7 : 5;
    auto keyOf = [&](size_t group) { return byType ? fileTypeName(static_cast<uint8_t>(group)) : kBandKeys[group]; };
    const uint64_t offset = std::min(query.offset, endFile - firstFile);
    const uint64_t cap = offset + std::min<uint64_t>(query.perGroup, 200);
    std::vector<uint64_t> bytes(groupCount), counts(groupCount);
    std::vector<std::unique_ptr<LargestList>> lists(groupCount);
    for (size_t g = 0; g < groupCount; ++g)
        if (!query.group || *query.group == keyOf(g)) lists[g] = std::make_unique<LargestList>(cap);
    for (uint64_t index = firstFile; index < endFile; ++index) {
        if (context.removed.fileRemoved(index)) continue;
        const FileRecord file = fileAt(context.view, index);
        const size_t group = byType ? std::min<uint8_t>(file.type, 6) : bandOf(file.bytes);
        bytes[group] = saturatingAdd(bytes[group], file.bytes);
        counts[group] += 1;
        if (lists[group]) lists[group]->offer(file.bytes, index);
    }
    std::vector<size_t> order(groupCount);
    for (size_t g = 0; g < groupCount; ++g) order[g] = g;
    if (byType) std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return bytes[a] > bytes[b]; });
    writer.beginArray();
    for (size_t group : order) {
        if (counts[group] == 0 || !lists[group]) continue;
        auto kept = lists[group]->sorted();
        writer.beginObject();
        writer.key("key");
        writer.string(keyOf(group));
        writer.key("bytes");
        writer.number(bytes[group]);
        writer.key("files");
        writer.number(counts[group]);
        writer.key("items");
        writer.beginArray();
        uint64_t keptBytes = 0;
        for (size_t i = 0; i < kept.size(); ++i) {
            keptBytes = saturatingAdd(keptBytes, kept[i].bytes);
            if (i >= offset) writeFileRow(context, writer, kept[i].id);
        }
        writer.endArray();
        writeRest(writer, "rest", counts[group] - kept.size(), saturatingSub(bytes[group], keptBytes));
        writer.endObject();
    }
    writer.endArray();
}

const char* childrenAnswer(const SpaceQueryContext& context, const ChildrenQuery& query) {
    const SpaceTarget target = resolveSpaceTarget(context, query.node, query.path);
    ResultsHandle& handle = context.handle;
    json::Writer writer(handle.answer);
    NodeTotals live;
    uint64_t firstFile = 0, endFile = context.view.fileCount();
    std::optional<NodeRecord> record;
    if (target) {
        record = nodeAt(context.view, *target);
        live = context.live(*target, *record);
        firstFile = record->firstFile;
        endFile = context.view.fileRangeEnd(record->subtreeEnd);
        if (endFile < firstFile || endFile > context.view.fileCount()) fail(SpaceFault::Corrupted);
    } else {
        live = scanTotals(context);
    }
    writer.beginObject();
    writer.key("node");
    if (target) {
        writeFolderRow(context, writer, *target, *record, live, NestingRequest{});
    } else {
        writeWholeScanRow(context, writer, live);
    }
    writer.key("types");
    writeTypeTotals(writer, typeBytesOf(live), nullptr);
    writer.key("trail");
    writeTrail(context, writer, target);
    writer.key("by");
    writer.string(query.by == 0 ? "folder" : query.by == 1 ? "type" : "size");
    writer.key("groups");
    if (query.by == 0) {
        uint64_t budget = 3000;
        NestingRequest nesting;
        nesting.enabled = true;
        nesting.nestedLimit = std::min<uint64_t>(query.nestedLimit, 60);
        nesting.budget = &budget;
        nesting.depth = static_cast<uint32_t>(std::clamp<uint64_t>(query.depth, 1, 3));
        writer.beginArray();
        writer.beginObject();
        writer.key("key");
        writer.string("all");
        writer.key("bytes");
        writer.number(live.bytes());
        writer.key("files");
        writer.number(live.files());
        writer.key("items");
        writer.beginArray();
        const ListingCounts counts = writeChildListing(context, writer, target, query.offset,
                                                       std::min<uint64_t>(query.limit, 500), nesting);
        writer.endArray();
        writeRest(writer, "rest", saturatingSub(saturatingSub(counts.itemTotal, counts.shown), counts.skipped),
                  saturatingSub(saturatingSub(live.bytes(), counts.skippedBytes), counts.shownBytes));
        writer.endObject();
        writer.endArray();
    } else {
        writeGroupedFiles(context, writer, query, firstFile, endFile);
    }
    writer.endObject();
    return finish(handle);
}

struct LargestQuery {
    std::optional<uint64_t> node;
    std::optional<std::string> path;
    uint32_t kind = 0;
    std::optional<uint32_t> type;
    uint64_t limit = 100;
};

const char* largestAnswer(const SpaceQueryContext& context, const LargestQuery& query) {
    const SpaceTarget target = resolveSpaceTarget(context, query.node, query.path);
    const SpaceView& view = context.view;
    const uint64_t n = std::min<uint64_t>(query.limit, 200);
    json::Writer writer(context.handle.answer);
    writer.beginObject();
    writer.key("kind");
    writer.string(query.kind == 0 ? "files" : "folders");
    writer.key("items");
    writer.beginArray();
    if (query.kind == 0) {
        bool done = false;
        if (!target && !query.type) {
            std::vector<uint64_t> picked;
            if (n == 0 || view.largestCount() == 0) {
                done = true;
            } else {
                for (uint64_t i = 0; i < view.largestCount() && picked.size() < n; ++i) {
                    const uint64_t file = view.largest(i);
                    if (!context.removed.fileRemoved(file)) picked.push_back(file);
                }
                if (picked.size() == n || view.largestCount() < kLargestCapacity) {
                    for (uint64_t file : picked) writeFileRow(context, writer, file);
                    done = true;
                }
            }
        }
        if (!done) {
            uint64_t first = 0, end = view.fileCount();
            if (target) {
                const NodeRecord node = nodeAt(view, *target);
                first = node.firstFile;
                end = view.fileRangeEnd(node.subtreeEnd);
                if (end < first || end > view.fileCount()) fail(SpaceFault::Corrupted);
            }
            LargestList list(n);
            for (uint64_t index = first; index < end; ++index) {
                if (context.removed.fileRemoved(index)) continue;
                const FileRecord file = view.file(index);
                if (query.type && std::min<uint8_t>(file.type, 6) != *query.type) continue;
                list.offer(file.bytes, index);
            }
            for (const LargestItem& item : list.sorted()) writeFileRow(context, writer, item.id);
        }
    } else {
        const uint64_t first = target ? *target + 1 : 0;
        const uint64_t end = target ? nodeAt(view, *target).subtreeEnd : view.nodeCount();
        std::vector<uint64_t> liveBytes(end > first ? end - first : 0);
        std::vector<uint64_t> largestChild(liveBytes.size());
        for (uint64_t index = first; index < end; ++index) {
            const NodeRecord node = view.node(index);
            const uint64_t bytes = context.removed.folderRemoved(index) ? 0 : context.live(index, node).bytes();
            liveBytes[index - first] = bytes;
            if (node.parent != kNoParent && node.parent >= first && node.parent < end) {
                uint64_t& best = largestChild[node.parent - first];
                best = std::max(best, bytes);
            }
        }
        LargestList list(n);
        for (uint64_t index = first; index < end; ++index) {
            const uint64_t bytes = liveBytes[index - first];
            if (bytes == 0 || view.node(index).parent == kNoParent) continue;
            if (static_cast<double>(largestChild[index - first]) / static_cast<double>(bytes) >= 0.9) continue;
            list.offer(bytes, index);
        }
        for (const LargestItem& item : list.sorted()) {
            const NodeRecord node = view.node(item.id);
            writeFolderRow(context, writer, item.id, node, context.live(item.id, node), NestingRequest{});
        }
    }
    writer.endArray();
    writer.endObject();
    return finish(context.handle);
}

struct SkippedQuery {
    std::optional<uint64_t> node;
    std::optional<std::string> path;
    std::optional<uint32_t> reason;
    uint64_t limit = 100;
    uint64_t offset = 0;
};

const char* skippedAnswer(const SpaceQueryContext& context, const SkippedQuery& query) {
    const SpaceTarget target = resolveSpaceTarget(context, query.node, query.path);
    const SpaceView& view = context.view;
    json::Writer writer(context.handle.answer);
    uint64_t total = 0;
    writer.beginObject();
    writer.key("items");
    writer.beginArray();
    if (view.hasSkippedTable()) {
        uint64_t first = 0, end = view.skippedCount();
        if (target) {
            const uint64_t subtreeEnd = nodeAt(view, *target).subtreeEnd;
            auto lowerBound = [&](uint64_t folder) {
                uint64_t lo = 0, hi = view.skippedCount();
                while (lo < hi) {
                    const uint64_t mid = lo + (hi - lo) / 2;
                    if (view.skipped(mid).folder < folder) lo = mid + 1;
                    else hi = mid;
                }
                return lo;
            };
            first = lowerBound(*target);
            end = lowerBound(subtreeEnd);
        }
        const uint64_t limit = std::min<uint64_t>(query.limit, 500);
        uint64_t listed = 0;
        for (uint64_t i = first; i < end; ++i) {
            const SkipRecord skip = view.skipped(i);
            const uint8_t reason = skip.reason < 8 ? skip.reason : 0;
            if (query.reason && reason != *query.reason) continue;
            if (context.removed.folderRemoved(skip.folder)) continue;
            const uint64_t position = total++;
            if (position < query.offset || listed >= limit) continue;
            auto name = view.name(skip.nameOffset, skip.nameLength);
            if (!name) fail(SpaceFault::Corrupted);
            std::string path = spaceDirPath(view, skip.folder);
            if (!name->empty()) appendPathPart(path, *name);
            writer.beginObject();
            writer.key("reason");
            writer.string(kReasonNames[reason]);
            writePathMember(writer, "path", path);
            writePathMember(writer, "name", *name);
            writer.key("node");
            writer.number(skip.folder);
            writer.key("dir");
            writer.boolean((skip.flags & 1) != 0);
            writer.endObject();
            ++listed;
        }
    }
    writer.endArray();
    writer.key("total");
    writer.number(total);
    writer.key("offset");
    writer.number(query.offset);
    writer.endObject();
    return finish(context.handle);
}

const char* overviewAnswer(const SpaceQueryContext& context) {
    ResultsHandle& handle = context.handle;
    const SpaceView& view = context.view;
    const NodeTotals totals = scanTotals(context);
    json::Writer writer(handle.answer);
    writer.beginObject();
    writePathArrayMember(writer, "roots", handle.roots, [](const std::string& root) { return std::string_view(root); });
    writer.key("generated_at");
    writer.signedNumber(secondsToMillis(static_cast<int64_t>(handle.header.generatedAt)));
    writer.key("scan_time_ns");
    writer.number(handle.header.scanTimeNs);
    auto mount = view.mount();
    if (!mount) fail(SpaceFault::Corrupted);
    writer.key("volume");
    writer.beginObject();
    writePathMember(writer, "mount", *mount);
    writer.key("total");
    writer.number(view.header64(160));
    writer.key("free");
    writer.number(view.header64(168));
    writer.key("available");
    writer.number(view.header64(176));
    writer.endObject();
    const std::pair<std::string_view, uint64_t> counters[] = {
        {"files", totals.files()},
        {"dirs", totals.dirs()},
        {"bytes", totals.bytes()},
        {"logical", totals.logical()},
        {"dataless_files", totals.datalessFiles()},
        {"dataless_logical", view.header64(120)},
        {"hard_links", view.header64(128)},
        {"excluded", view.header64(136)},
        {"errors", view.header64(144)},
        {"incomplete_dirs", view.header64(152)},
        {"removed_count", context.removed.entryCount()},
        {"removed_bytes", context.removed.removedTotals().bytes()},
    };
    for (const auto& [key, value] : counters) {
        writer.key(key);
        writer.number(value);
    }
    writer.key("skipped");
    writer.beginObject();
    writer.key("recorded");
    writer.boolean(view.hasSkippedTable());
    for (size_t reason = 0; reason < 8; ++reason) {
        writer.key(kReasonNames[reason]);
        writer.number(view.skippedByReason(reason));
    }
    writer.endObject();
    std::array<uint64_t, 7> files{};
    for (size_t t = 0; t < 7; ++t) files[t] = saturatingSub(view.typeFiles(t), context.removed.removedFilesOfType(t));
    writer.key("types");
    writeTypeTotals(writer, typeBytesOf(totals), &files);
    writer.endObject();
    return finish(handle);
}

}  // namespace
}  // namespace kelvaro::engine::space

using namespace kelvaro::engine;
using namespace kelvaro::engine::space;

extern "C" KELVARO_API const char* space_overview(kv_results* results) {
    if (results == nullptr) return nullptr;
    ResultsHandle& handle = *results;
    return guardResultsCall<const char*>(handle, nullptr, [&]() -> const char* {
        handle.beginCall();
        auto context = requireSpaceView(handle);
        if (!context) return nullptr;
        return runSpaceQuery(handle, [&] { return overviewAnswer(*context); });
    });
}

extern "C" KELVARO_API const char* space_children(kv_results* results, const char* query) {
    if (results == nullptr || query == nullptr) return nullptr;
    ResultsHandle& handle = *results;
    return guardResultsCall<const char*>(handle, nullptr, [&]() -> const char* {
        handle.beginCall();
        ChildrenQuery q;
        const bool ok = readQuery(handle, query, kChildrenQueryText, [&](const std::string& key, const JsonValue& v) {
            if (key == "node") q.node = readOptionalNode(v);
            else if (key == "path") q.path = readOptionalPath(v);
            else if (key == "by") q.by = readEnum(v, {"folder", "type", "size"});
            else if (key == "limit") q.limit = readU64(v);
            else if (key == "per_group") q.perGroup = readU64(v);
            else if (key == "depth") q.depth = readBounded(v, UINT8_MAX);
            else if (key == "nested_limit") q.nestedLimit = readU64(v);
            else if (key == "offset") q.offset = readU64(v);
            else if (key == "group") q.group = readOptionalString(v);
        });
        if (!ok) return nullptr;
        auto context = requireSpaceView(handle);
        if (!context) return nullptr;
        return runSpaceQuery(handle, [&] { return childrenAnswer(*context, q); });
    });
}

extern "C" KELVARO_API const char* space_largest(kv_results* results, const char* query) {
    if (results == nullptr || query == nullptr) return nullptr;
    ResultsHandle& handle = *results;
    return guardResultsCall<const char*>(handle, nullptr, [&]() -> const char* {
        handle.beginCall();
        LargestQuery q;
        const bool ok = readQuery(handle, query, kLargestQueryText, [&](const std::string& key, const JsonValue& v) {
            if (key == "node") q.node = readOptionalNode(v);
            else if (key == "path") q.path = readOptionalPath(v);
            else if (key == "kind") q.kind = readEnum(v, {"files", "folders"});
            else if (key == "type") {
                if (v.isNull()) q.type.reset();
                else
                    q.type = readEnum(v, {"media", "documents", "code", "archives", "applications", "system", "other"});
            } else if (key == "limit") q.limit = readU64(v);
        });
        if (!ok) return nullptr;
        auto context = requireSpaceView(handle);
        if (!context) return nullptr;
        return runSpaceQuery(handle, [&] { return largestAnswer(*context, q); });
    });
}

extern "C" KELVARO_API const char* space_skipped(kv_results* results, const char* query) {
    if (results == nullptr || query == nullptr) return nullptr;
    ResultsHandle& handle = *results;
    return guardResultsCall<const char*>(handle, nullptr, [&]() -> const char* {
        handle.beginCall();
        SkippedQuery q;
        const bool ok = readQuery(handle, query, kSkippedQueryText, [&](const std::string& key, const JsonValue& v) {
            if (key == "node") q.node = readOptionalNode(v);
            else if (key == "path") q.path = readOptionalPath(v);
            else if (key == "reason") {
                if (v.isNull()) q.reason.reset();
                else
                    q.reason = readEnum(v, {"unreadable", "denied", "privacy", "partial", "other_volume", "app_library",
                                            "credentials", "excluded"});
            } else if (key == "limit") q.limit = readU64(v);
            else if (key == "offset") q.offset = readU64(v);
        });
        if (!ok) return nullptr;
        auto context = requireSpaceView(handle);
        if (!context) return nullptr;
        return runSpaceQuery(handle, [&] { return skippedAnswer(*context, q); });
    });
}
