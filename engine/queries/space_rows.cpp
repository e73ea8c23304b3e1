// Folder, file and whole-scan rows, and the child listing.
#include "queries/space_rows.h"
#include "queries/path_names.h"

#include "json/valid_utf8.h"
#include "space/file_types.h"

#include <algorithm>
#include <vector>

namespace kelvaro::engine::space {

uint64_t saturatingSub(uint64_t a, uint64_t b) { return a > b ? a - b : 0; }

uint8_t dominantType(const NodeTotals& totals) {
    uint8_t best = 6;
    uint64_t most = 0;
    for (uint8_t type = 0; type < 7; ++type) {
        if (totals.typeBytes(type) > most) {
            most = totals.typeBytes(type);
            best = type;
        }
    }
    return best;
}

void writeRest(json::Writer& writer, std::string_view key, uint64_t count, uint64_t bytes) {
    writer.key(key).beginObject();
    writer.key("count").number(count);
    writer.key("bytes").number(bytes);
    writer.endObject();
}

void writeTypeTotals(json::Writer& writer, const std::array<uint64_t, 7>& bytes, const std::array<uint64_t, 7>* files) {
    writer.beginArray();
    for (uint8_t type = 0; type < 7; ++type) {
        writer.beginObject();
        writer.key("type").string(fileTypeName(type));
        writer.key("bytes").number(bytes[type]);
        if (files) {
            writer.key("files").number((*files)[type]);
        }
        writer.endObject();
    }
    writer.endArray();
}

namespace {

// The keys every row shares, in their fixed order; `id` null for the whole scan.
struct RowFields {
    std::string_view kind;
    std::optional<uint64_t> id;
    std::string_view name;
    std::string_view path;
    uint64_t bytes = 0;
    uint64_t logical = 0;
    uint64_t files = 0;
    uint64_t dirs = 0;
    uint8_t type = 6;
    int64_t mtime = 0;
    bool incomplete = false;
    uint64_t dataless = 0;
    bool hardLinked = false;
    bool isProtected = false;
    bool root = false;
};

// Opens the row's object and writes its shared keys; the caller closes it.
void beginRow(json::Writer& writer, const RowFields& row) {
    writer.beginObject();
    writer.key("kind").string(row.kind);
    writer.key("id");
    if (row.id) writer.number(*row.id);
    else writer.null();
    writePathMember(writer, "name", row.name);
    writePathMember(writer, "path", row.path);
    writer.key("bytes").number(row.bytes);
    writer.key("logical").number(row.logical);
    writer.key("files").number(row.files);
    writer.key("dirs").number(row.dirs);
    writer.key("type").string(fileTypeName(row.type));
    writer.key("mtime").signedNumber(row.mtime);
    writer.key("incomplete").boolean(row.incomplete);
    writer.key("dataless").number(row.dataless);
    writer.key("hard_linked").boolean(row.hardLinked);
    writer.key("protected").boolean(row.isProtected);
    writer.key("root").boolean(row.root);
}

}  // namespace

void writeFolderRow(const SpaceQueryContext& context, json::Writer& writer, uint64_t index, const NodeRecord& node,
                    const NodeTotals& live, const NestingRequest& nesting) {
    const std::string path = spaceDirPath(context.view, index);
    const std::string_view name = nodeName(context.view, node);
    const uint8_t flags = static_cast<uint8_t>(node.flags & 0xFF);
    beginRow(writer,
             {"dir", index, name, path, live.bytes(), live.logical(), live.files(), live.dirs(), dominantType(live), 0,
              (flags & 0x02) != 0, live.datalessFiles(), false,
              (flags & 0x04) != 0 || holdsProtectedLocation(context.protection, path), node.parent == kNoParent});
    if (nesting.enabled && nesting.depth >= 2 && nesting.budget && *nesting.budget > 0) {
        const uint64_t n = std::min(nesting.nestedLimit, *nesting.budget);
        *nesting.budget -= n;
        NestingRequest inner = nesting;
        inner.depth = nesting.depth - 1;
        writer.key("children").beginArray();
        const ListingCounts counts = writeChildListing(context, writer, index, 0, n, inner);
        writer.endArray();
        writeRest(writer, "children_rest", saturatingSub(counts.itemTotal, counts.shown),
                  saturatingSub(live.bytes(), counts.shownBytes));
    }
    writer.endObject();
}

void writeFileRow(const SpaceQueryContext& context, json::Writer& writer, uint64_t index) {
    const FileRecord file = fileAt(context.view, index);
    const std::string path = spaceFilePath(context.view, index);
    const std::string_view name = fileName(context.view, file);
    beginRow(writer, {"file", index, name, path, file.bytes, file.logical, 1, 0, std::min<uint8_t>(file.type, 6),
                      file.mtime <= 0 ? 0 : secondsToMillis(file.mtime), false, (file.flags & kFileDataless) ? 1u : 0u,
                      (file.flags & kFileHardLinked) != 0, isInProtectedLocation(context.protection, path), false});
    writer.endObject();
}

void writeWholeScanRow(const SpaceQueryContext& context, json::Writer& writer, const NodeTotals& totals) {
    beginRow(writer,
             {"all", std::nullopt, "", "", totals.bytes(), totals.logical(), totals.files(), totals.dirs(),
              dominantType(totals), 0, context.view.header64(152) != 0, totals.datalessFiles(), false, true, false});
    writer.endObject();
}

ListingCounts writeChildListing(const SpaceQueryContext& context, json::Writer& writer, std::optional<uint64_t> parent,
                                uint64_t offset, uint64_t limit, const NestingRequest& nesting) {
    struct Candidate {
        uint64_t index;
        uint64_t bytes;
    };
    std::vector<Candidate> folders;
    forEachChildFolder(context.view, parent, [&](uint64_t index, const NodeRecord& node) {
        if (context.removed.folderRemoved(index)) return;
        folders.push_back({index, context.live(index, node).bytes()});
    });
    std::sort(folders.begin(), folders.end(), [](const Candidate& a, const Candidate& b) {
        return a.bytes > b.bytes || (a.bytes == b.bytes && a.index < b.index);
    });
    uint64_t fileIndex = 0, fileEnd = 0;
    if (parent) {
        const NodeRecord node = nodeAt(context.view, *parent);
        fileIndex = node.firstFile;
        fileEnd = node.firstFile + node.directFiles;
        if (fileEnd > context.view.fileCount() || fileEnd < fileIndex) fail(SpaceFault::Corrupted);
    }
    uint64_t liveFiles = 0;
    for (uint64_t f = fileIndex; f < fileEnd; ++f)
        if (!context.removed.fileRemoved(f)) ++liveFiles;

    ListingCounts counts;
    counts.itemTotal = folders.size() + liveFiles;
    auto nextFile = [&]() {
        while (fileIndex < fileEnd && context.removed.fileRemoved(fileIndex)) ++fileIndex;
    };
    size_t folderPosition = 0;
    nextFile();
    while (counts.shown < limit) {
        const bool haveFolder = folderPosition < folders.size();
        const bool haveFile = fileIndex < fileEnd;
        if (!haveFolder && !haveFile) break;
        bool takeFile = false;
        uint64_t fileBytes = 0;
        if (haveFile) {
            fileBytes = context.view.file(fileIndex).bytes;
            takeFile = !haveFolder || fileBytes > folders[folderPosition].bytes;
        }
        const uint64_t bytes = takeFile ? fileBytes : folders[folderPosition].bytes;
        if (counts.skipped < offset) {
            counts.skipped += 1;
            counts.skippedBytes = saturatingAdd(counts.skippedBytes, bytes);
        } else {
            if (takeFile) {
                writeFileRow(context, writer, fileIndex);
            } else {
                const uint64_t index = folders[folderPosition].index;
                const NodeRecord node = context.view.node(index);
                writeFolderRow(context, writer, index, node, context.live(index, node), nesting);
            }
            counts.shown += 1;
            counts.shownBytes = saturatingAdd(counts.shownBytes, bytes);
        }
        if (takeFile) {
            ++fileIndex;
            nextFile();
        } else {
            ++folderPosition;
        }
    }
    return counts;
}

}  // namespace kelvaro::engine::space
