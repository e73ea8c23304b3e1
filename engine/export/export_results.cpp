// export_results: the live duplicate groups of a results handle written as a
// JSON, CSV or HTML file.
#include "duplicates/text_format.h"
#include "json/json_writer.h"
#include "kelvaro/engine.h"
#include "queries/keep_rules.h"
#include "queries/results_access.h"
#include "store/results_handle.h"
#include "store/side_json.h"
#include "json/valid_utf8.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <string>
#include <utility>
#include <vector>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kelvaro::engine {
namespace {

constexpr size_t kExportPathLimit = 4096;
constexpr size_t kOutputBuffer = 65536;

enum class ExportFormat { Json, Csv, Html };

// Buffered output to a descriptor; remembers the first failure.
class ExportFile {
public:
    explicit ExportFile(int fd) : m_fd(fd) { m_buffer.reserve(kOutputBuffer); }
    ~ExportFile() {
        if (m_fd >= 0) ::close(m_fd);
    }
    std::string& buffer() { return m_buffer; }
    void maybeFlush() {
        if (m_buffer.size() >= kOutputBuffer) flush();
    }
    void flush() {
        size_t done = 0;
        while (m_ok && done < m_buffer.size()) {
            const ssize_t n = ::write(m_fd, m_buffer.data() + done, m_buffer.size() - done);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) m_ok = false;
            else done += size_t(n);
        }
        m_buffer.clear();
    }
    bool close() {
        flush();
        const int fd = m_fd;
        m_fd = -1;
        if (::close(fd) != 0) m_ok = false;
        return m_ok;
    }

private:
    int m_fd;
    bool m_ok = true;
    std::string m_buffer;
};

// The header keeps unsigned seconds: a time past the signed range is the
// latest time there is, never a date before 1970.
void appendIso(std::string& out, uint64_t seconds) {
    char buffer[kIsoUtcBuffer];
    out.append(formatIsoUtc(int64_t(std::min<uint64_t>(seconds, uint64_t(INT64_MAX))), buffer));
}

void appendHuman(std::string& out, uint64_t bytes) {
    char buffer[kHumanSizeBuffer];
    out.append(formatHumanSize(bytes, buffer));
}

void appendHtmlEscaped(std::string& out, std::string_view text) {
    for (char c : text) {
        switch (c) {
        case '&': out.append("&amp;"); break;
        case '<': out.append("&lt;"); break;
        case '>': out.append("&gt;"); break;
        case '"': out.append("&quot;"); break;
        case '\'': out.append("&#39;"); break;
        default: out.push_back(c);
        }
    }
}

void appendCsvPath(std::string& out, std::string_view path) {
    if (path.find_first_of(",\"\n") == std::string_view::npos) {
        out.append(path);
        return;
    }
    out.push_back('"');
    for (char c : path) {
        if (c == '"') out.push_back('"');
        out.push_back(c);
    }
    out.push_back('"');
}

void writeHead(std::string& out, ExportFormat format, const ResultsHeader& hd) {
    switch (format) {
    case ExportFormat::Json:
        out.append("{\n  \"report_type\": \"duplicates\",\n  \"generated_at\": \"");
        appendIso(out, hd.generatedAt);
        out.append("\",\n  \"summary\": {\n");
        for (const auto& [key, value] : {std::pair<const char*, uint64_t>{"files_scanned", hd.filesScanned},
                                         {"bytes_scanned", hd.bytesScanned},
                                         {"duplicate_groups", hd.duplicateGroups},
                                         {"duplicate_files", hd.duplicateFiles}}) {
            out.append("    \"").append(key).append("\": ");
            json::appendNumber(out, value);
            out.append(",\n");
        }
        out.append("    \"space_savings\": ");
        json::appendNumber(out, hd.spaceSavings);
        out.append("\n  },\n  \"groups\": [\n");
        break;
    case ExportFormat::Csv:
        out.append("Group Hash,File Path,File Size (bytes),Group Savings (bytes),Modified\n");
        break;
    case ExportFormat::Html:
        out.append(
            "<!DOCTYPE html>\n"
            "<html><head><meta charset=\"utf-8\"><title>kelvaro \xE2\x80\x94 Duplicate Files</title>\n"
            "<style>\n"
            "body { font-family: -apple-system, system-ui, sans-serif; margin: 2rem; color: #222; }\n"
            "table { border-collapse: collapse; width: 100%; }\n"
            "th, td { text-align: left; padding: 6px 10px; border-bottom: 1px solid #e5e5e5; font-size: 13px; }\n"
            "tr.group-header td { border-top: 2px solid #999; font-weight: 600; }\n"
            ".summary { color: #555; margin-bottom: 1.5rem; }\n"
            "</style></head><body>\n"
            "<h1>Duplicate Files</h1>\n"
            "<div class=\"summary\">");
        json::appendNumber(out, hd.duplicateGroups);
        out.append(" groups \xC2\xB7 ");
        json::appendNumber(out, hd.duplicateFiles);
        out.append(" duplicate files \xC2\xB7 ");
        appendHuman(out, hd.spaceSavings);
        out.append(" reclaimable \xC2\xB7 scanned ");
        appendIso(out, hd.generatedAt);
        out.append("</div>\n<table>\n<tr><th>Group</th><th>File</th><th>Size</th><th>Savings</th></tr>\n");
        break;
    }
}

void writeGroup(std::string& out, ExportFormat format, const GroupRecord& group, std::span<const LiveMember> live,
                bool first) {
    const uint64_t savings = groupSavings(group.size, live);
    std::string hash;
    json::appendDigest(hash, group.digest);  // with its quotes
    const std::string_view hex = std::string_view(hash).substr(1, 64);
    std::string scratch;
    switch (format) {
    case ExportFormat::Json:
        if (!first) out.append(",\n");
        out.append("    {\n      \"hash\": ").append(hash).append(",\n      \"size\": ");
        json::appendNumber(out, group.size);
        out.append(",\n      \"count\": ");
        json::appendNumber(out, live.size());
        out.append(",\n      \"savings\": ");
        json::appendNumber(out, savings);
        out.append(",\n      \"files\": [\n");
        for (size_t i = 0; i < live.size(); ++i) {
            out.append("        { \"path\": ");
            // One read of the mapped bytes: the file may be rewritten in
            // place while it is exported.
            const std::string path(live[i].path);
            json::appendQuoted(out, toValidUtf8(path, scratch));
            if (!isValidUtf8(path)) {
                // The text names no file: the exact bytes follow it.
                out.append(", \"path_bytes\": \"").append(base64Encode(path)).push_back('"');
            }
            out.append(", \"mtime\": \"");
            appendIso(out, live[i].mtime);
            out.append("\" }");
            if (i + 1 < live.size()) out.push_back(',');
            out.push_back('\n');
        }
        out.append("      ]\n    }");
        break;
    case ExportFormat::Csv:
        for (const auto& m : live) {
            out.append(hex).push_back(',');
            appendCsvPath(out, m.path);  // the exact bytes, as the file system has them
            out.push_back(',');
            json::appendNumber(out, group.size);
            out.push_back(',');
            json::appendNumber(out, savings);
            out.push_back(',');
            appendIso(out, m.mtime);
            out.push_back('\n');
        }
        break;
    case ExportFormat::Html:
        for (size_t i = 0; i < live.size(); ++i) {
            out.append(i == 0 ? "<tr class=\"group-header\"><td>" : "<tr><td>");
            if (i == 0) {
                json::appendNumber(out, live.size());
                out.append(" copies");
            }
            out.append("</td><td>");
            appendHtmlEscaped(out, live[i].path);  // the exact bytes
            out.append("</td><td>");
            appendHuman(out, group.size);
            out.append("</td><td>");
            if (i == 0) appendHuman(out, savings);
            out.append("</td></tr>\n");
        }
        break;
    }
}

void writeTail(std::string& out, ExportFormat format) {
    switch (format) {
    case ExportFormat::Json:
        // With no group the "groups" line is followed by an empty line.
        out.append("\n  ]\n}\n");
        break;
    case ExportFormat::Csv: break;
    case ExportFormat::Html: out.append("</table>\n</body></html>\n"); break;
    }
}

// The results and the files the store and the application keep beside them.
// A file's identity is its device and inode, followed through links as an
// export's open follows them.
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    bool operator==(const FileIdentity&) const = default;
};

std::optional<FileIdentity> identityOf(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return std::nullopt;
    return FileIdentity{st.st_dev, st.st_ino};
}

// The folder part of `path` ("." for a bare name, "/" for a name under the
// root) and its last component.
std::pair<std::string, std::string_view> splitFolder(std::string_view path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) return {".", path};
    return {slash == 0 ? std::string("/") : std::string(path.substr(0, slash)), path.substr(slash + 1)};
}

// Side files named after the results' stem ("last.kvs" -> "last.roots.json"):
// the roots, the removed paths with their lock and journal, the delete lock
// of earlier versions, and the application's bookmarks.
constexpr std::string_view kStemSideFiles[] = {"roots.json",  "removed.json", "removed.lock",  "removed.journal",
                                               "delete.lock", "scan.lock",    "bookmarks.json"};

// Names in the results' folder an export must never write: the results file,
// everything named "<results name>.<more>" (the scan's lock and partial
// files, a lock or copy set aside), and the stem's side files.
bool isResultsName(std::string_view resultsPath, std::string_view name) {
    const std::string_view resultsName = splitFolder(resultsPath).second;
    if (name == resultsName) return true;
    if (name.size() > resultsName.size() && name.substr(0, resultsName.size()) == resultsName &&
        name[resultsName.size()] == '.')
        return true;
    for (std::string_view extension : kStemSideFiles) {
        if (name == splitFolder(sideFilePath(resultsPath, extension)).second) return true;
    }
    return false;
}

// The results file and every side file of it that exists now, by identity.
std::vector<FileIdentity> resultsIdentities(const ResultsHandle& h) {
    std::vector<FileIdentity> out{{dev_t(h.fileDevice), ino_t(h.fileInode)}};
    std::vector<std::string> paths{h.resultsPath, h.resultsPath + ".scan.lock", h.resultsPath + ".delete.lock"};
    for (std::string_view extension : kStemSideFiles) paths.push_back(sideFilePath(h.resultsPath, extension));
    for (const std::string& path : paths) {
        if (const auto id = identityOf(path)) out.push_back(*id);
    }
    return out;
}

bool isOneOf(const std::vector<FileIdentity>& ids, const struct stat& st) {
    return std::find(ids.begin(), ids.end(), FileIdentity{st.st_dev, st.st_ino}) != ids.end();
}

// Opens the export target and truncates it only once it is known to be a
// regular file that is neither the results file nor one of its side files:
// overwriting those would destroy the mapped results or the record of what
// was removed. A file that exists is compared by identity (a link or a hard
// link to a side file is that file); a name in the results' folder, however
// the folder is spelled, by its bytes, so that no side file is ever created
// by an export either. A new file is made exclusively, so a dangling link is
// never followed to create its target. Opening without blocking keeps a FIFO
// with no reader from hanging the caller; a FIFO, a device or a socket is
// never written to. -1 when the target is refused or cannot be opened.
int openExportTarget(const ResultsHandle& h, const char* path) {
    const auto [folder, name] = splitFolder(path);
    const std::optional<FileIdentity> targetFolder = identityOf(folder);
    if (targetFolder && targetFolder == identityOf(splitFolder(h.resultsPath).first) &&
        isResultsName(h.resultsPath, name))
        return -1;
    const std::vector<FileIdentity> guarded = resultsIdentities(h);
    struct stat before {};
    const bool exists = ::stat(path, &before) == 0;
    if (exists && isOneOf(guarded, before)) return -1;
    const int fd = exists ? ::open(path, O_WRONLY | O_NONBLOCK | O_CLOEXEC)
                          : ::open(path, O_WRONLY | O_CREAT | O_EXCL | O_NONBLOCK | O_CLOEXEC, 0600);
    if (fd < 0) return -1;
    struct stat target {};
    if (::fstat(fd, &target) != 0 || !S_ISREG(target.st_mode) || isOneOf(guarded, target) || ::ftruncate(fd, 0) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// `opened` holds the export's descriptor while it is open, so that the
// boundary can close it when a fault in the mapping ends the call.
bool writeExport(ResultsHandle& h, std::string_view format, std::string_view path, volatile int& opened) {
    ExportFormat f;
    if (format == "json") f = ExportFormat::Json;
    else if (format == "csv") f = ExportFormat::Csv;
    else if (format == "html") f = ExportFormat::Html;
    else {
        setLastError(h, "unknown export format \"" + quotedInput(format) + "\"; expected json, csv or html");
        return false;
    }
    if (path.size() >= kExportPathLimit) {
        setLastError(h, "export path is too long");
        return false;
    }
    const std::string terminated(path);
    const int fd = openExportTarget(h, terminated.c_str());
    if (fd < 0) {
        setErrorText(h, path);
        return false;
    }
    opened = fd;
    ExportFile file(fd);
    std::string& out = file.buffer();
    writeHead(out, f, h.header);
    std::vector<LiveMember> live;
    bool first = true;
    for (uint64_t i = 0; i < h.tableCount(kTableGroups); ++i) {
        const GroupRecord group = readGroup(h, i);
        listLiveMembers(h, group, live);
        if (live.size() < 2) continue;
        writeGroup(out, f, group, live, first);
        first = false;
        file.maybeFlush();
    }
    writeTail(out, f);
    const bool closed = file.close();
    opened = -1;
    if (!closed) {
        setErrorText(h, path);
        return false;
    }
    return true;
}

}  // namespace
}  // namespace kelvaro::engine

using namespace kelvaro::engine;

extern "C" KELVARO_API int32_t export_results(kv_results* results, const char* format, const char* path) {
    if (results == nullptr || format == nullptr || path == nullptr) return -1;
    ResultsHandle& h = *results;
    volatile int opened = -1;
    const int32_t status = guardResultsCall<int32_t>(h, -1, [&]() -> int32_t {
        try {
            h.beginCall();
            return writeExport(h, std::string_view(format, std::strlen(format)),
                               std::string_view(path, std::strlen(path)), opened)
                       ? 0
                       : -1;
        } catch (...) {
            // The export file was closed as the exception left it.
            opened = -1;
            reportQueryFailure(h, "scan results file is corrupted", std::current_exception());
            return -1;
        }
    });
    // A fault in the mapping jumped over the export file's owner.
    if (opened >= 0) ::close(opened);
    return status;
}
