/*
 * Writes the comparison of two folder trees as one pretty-printed JSON object: both folder names,
 * whether they match, a summary of four counts, the four path lists, and the entries left unread
 * on each side. The two list helpers each write a key and then an array, so they may only be
 * called where the writer expects a key inside an open object.
 */
#include "compare/compare_report.h"

namespace kelvaro::engine {

void writeJsonStringList(json::Writer& writer, std::string_view key, std::span<const std::string> strings) {
    writer.key(key);
    writer.beginArray();
    for (const std::string& s : strings) writer.string(s);
    writer.endArray();
}

void writeUnreadList(json::Writer& writer, std::string_view key, std::span<const LeftOutEntry> entries) {
    writer.key(key);
    writer.beginArray();
    for (const LeftOutEntry& entry : entries) {
        writer.beginObject();
        writer.key("reason").string(leftOutReasonName(uint8_t(entry.reason)));
        writer.key("path").string(entry.path);
        // Tells a reader whether the unread entry was a folder or a file.
        writer.key("dir").boolean(entry.isFolder);
        writer.endObject();
    }
    writer.endArray();
}

void writeCompareReport(std::string& out, const TreeComparison& comparison) {
    json::Writer w(out, json::Writer::Style::Pretty);
    w.beginObject();
    w.key("folder_a");
    w.string(comparison.folderA);
    w.key("folder_b");
    w.string(comparison.folderB);
    w.key("is_identical");
    // Taken from the comparison itself, not worked out here from the counts.
    w.boolean(comparison.isIdentical());
    // Each count is the size of the list written in full below it, so the summary always agrees
    // with those lists.
    w.key("summary");
    w.beginObject();
    w.key("identical_count");
    w.number(comparison.identical.size());
    w.key("only_in_a_count");
    w.number(comparison.onlyInA.size());
    w.key("only_in_b_count");
    w.number(comparison.onlyInB.size());
    w.key("modified_count");
    w.number(comparison.modified.size());
    w.endObject();
    writeJsonStringList(w, "identical", comparison.identical);
    writeJsonStringList(w, "only_in_a", comparison.onlyInA);
    writeJsonStringList(w, "only_in_b", comparison.onlyInB);
    writeJsonStringList(w, "modified", comparison.modified);
    writeUnreadList(w, "unread_in_a", comparison.unreadInA);
    writeUnreadList(w, "unread_in_b", comparison.unreadInB);
    w.endObject();
    w.finishDocument();
}

}  // namespace kelvaro::engine
