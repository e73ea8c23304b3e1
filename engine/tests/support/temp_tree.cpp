/*
 * Filesystem helpers for tests. TempDir makes a unique folder under TMPDIR (or /tmp), keeps its
 * resolved path, creates files, folders and sparse files below it, and removes the whole tree
 * through removeTree when destroyed. Free helpers write at an offset, run a shell command on a
 * quoted path and hex-encode bytes.
 */
#include "support/temp_tree.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <ftw.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace kelvaro::test {
namespace {

// Creates each prefix that ends just before a slash and ignores errors, so existing folders are
// fine. The last component is made only when the path ends in a slash, which is why makeDir
// appends one. For example, "/t/x/y" makes "/t" and "/t/x".
void makeParents(const std::string& path) {
    for (size_t i = 1; i < path.size(); ++i) {
        if (path[i] == '/') {
            std::string prefix = path.substr(0, i);
            ::mkdir(prefix.c_str(), 0755);
        }
    }
}

// First pass: gives every folder owner rwx, so the removal pass can enter and empty folders a test
// made unreadable.
int chmodOpen(const char* p, const struct stat* sb, int type, FTW*) {
    if (type == FTW_D || type == FTW_DNR) ::chmod(p, 0700);
    (void)sb;
    return 0;
}

// With FTW_DEPTH a folder comes after its contents. FTW_PHYS means links are unlinked themselves,
// not followed.
int removeOne(const char* p, const struct stat*, int type, FTW*) {
    if (type == FTW_DP || type == FTW_D || type == FTW_DNR) {
        ::rmdir(p);
    } else {
        ::unlink(p);
    }
    return 0;
}

}  // namespace

TempDir::TempDir() {
    const char* base = std::getenv("TMPDIR");
    std::string tmpl = std::string(base && *base ? base : "/tmp") + "/kelvaro-test-XXXXXX";
    if (::mkdtemp(tmpl.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    // Resolving links in the base, such as a linked /tmp, makes stored paths match canonical ones.
    // The template is kept if realpath fails.
    char* real = ::realpath(tmpl.c_str(), nullptr);
    m_path = real ? real : tmpl;
    std::free(real);
}

TempDir::~TempDir() { removeTree(m_path); }

// Plain concatenation with no normalizing; an empty `relative` leaves a trailing slash.
std::string TempDir::operator/(std::string_view relative) const { return m_path + "/" + std::string(relative); }

std::string TempDir::writeFile(std::string_view relative, std::string_view contents) const {
    const std::string p = *this / relative;
    makeParents(p);
    FILE* f = std::fopen(p.c_str(), "wb");
    if (f == nullptr) throw std::runtime_error("cannot write " + p);
    // "wb" truncates, so empty contents leave an empty file.
    if (!contents.empty()) std::fwrite(contents.data(), 1, contents.size(), f);
    std::fclose(f);
    return p;
}

std::string TempDir::makeDir(std::string_view relative) const {
    const std::string p = *this / relative;
    makeParents(p + "/");
    return p;
}

std::string TempDir::writeSparse(std::string_view relative, uint64_t size) const {
    const std::string p = *this / relative;
    makeParents(p);
    const int fd = ::open(p.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // ftruncate sets the length without writing data; the file reads back as zeros.
    if (fd < 0 || ::ftruncate(fd, off_t(size)) != 0) throw std::runtime_error("cannot size " + p);
    ::close(fd);
    return p;
}

void pwriteAt(const std::string& path, uint64_t offset, std::string_view data) {
    // No O_CREAT or O_TRUNC, so the file must already exist and bytes outside the written range
    // stay as they were.
    const int fd = ::open(path.c_str(), O_WRONLY);
    if (fd < 0) throw std::runtime_error("cannot open " + path);
    if (::pwrite(fd, data.data(), data.size(), off_t(offset)) != ssize_t(data.size())) {
        ::close(fd);
        throw std::runtime_error("short write " + path);
    }
    ::close(fd);
}

// Wraps the path in single quotes and writes each quote as '\'' (close, escaped quote, reopen).
// "--" ends the command's options and stderr is discarded. Returns all output up to the first
// space, tab or line feed, or empty if popen fails.
std::string firstWordOf(const std::string& command, const std::string& path) {
    std::string quoted = "'";
    for (char c : path) {
        if (c == '\'') quoted += "'\\''";
        else quoted += c;
    }
    quoted += "'";
    const std::string full = command + " -- " + quoted + " 2>/dev/null";
    FILE* p = ::popen(full.c_str(), "r");
    if (p == nullptr) return {};
    std::string out;
    char buf[256];
    while (std::fgets(buf, sizeof buf, p) != nullptr) out += buf;
    ::pclose(p);
    const size_t end = out.find_first_of(" \t\n");
    return out.substr(0, end);
}

std::string toHex(const uint8_t* bytes, size_t length) {
    static const char digits[] = "0123456789abcdef";
    std::string s;
    s.reserve(length * 2);
    for (size_t i = 0; i < length; ++i) {
        // High nibble first, so 0xAB gives "ab".
        s += digits[bytes[i] >> 4];
        s += digits[bytes[i] & 15];
    }
    return s;
}

// An empty path returns before any walk. Both walks allow up to 16 open descriptors.
void removeTree(const std::string& path) {
    if (path.empty()) return;
    ::nftw(path.c_str(), chmodOpen, 16, FTW_PHYS);
    ::nftw(path.c_str(), removeOne, 16, FTW_PHYS | FTW_DEPTH);
}

}  // namespace kelvaro::test
