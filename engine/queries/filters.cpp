/*
 * Reads the filters object of a query into a FilterSpec and tests paths against it. The text
 * condition is trimmed and lower-cased once here, so pathMatchesText lowers only the path bytes
 * while it compares. The folder, name and extension conditions are tested apart from the text, by
 * pathMatchesFilters, so a caller that wants both must call both.
 */
#include "queries/filters.h"

#include "queries/path_names.h"

#include <algorithm>

namespace kelvaro::engine {
namespace {

// Only space, tab, newline and carriage return are trimmed from either end before lowering, so "
// Foo\n" gives "foo". A text of only those bytes becomes empty, which FilterSpec reads as no text
// filter.
std::string trimQueryText(std::string_view text) {
    auto isTrim = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    size_t b = 0, e = text.size();
    while (b < e && isTrim(text[b])) ++b;
    while (e > b && isTrim(text[e - 1])) --e;
    return asciiLower(text.substr(b, e - b));
}

}  // namespace

FilterSpec parseFilters(const JsonValue* object) {
    FilterSpec f;
    if (object == nullptr) return f;
    requireObject(*object);
    if (const auto* v = object->find("text")) f.text = trimQueryText(readString(*v));
    if (const auto* v = object->find("min_bytes")) f.minBytes = readU64(*v);
    if (const auto* v = object->find("under")) f.under = readOptionalPath(*v);
    if (const auto* v = object->find("name")) f.name = readOptionalPath(*v);
    if (const auto* v = object->find("ext")) f.ext = readOptionalString(*v);
    if (const auto* v = object->find("redundant_only")) f.redundantOnly = readBool(*v);
    return f;
}

std::string_view pathExtension(std::string_view path) {
    const std::string_view name = lastComponent(path);
    const size_t dot = name.rfind('.');
    // "a.tar.gz" gives ".gz", while ".bashrc" (dot first), "a." (dot last) and "README" (no dot)
    // all give an empty view.
    if (dot == std::string_view::npos || dot == 0 || dot + 1 == name.size()) return {};
    return name.substr(dot);
}

std::string_view folderOf(std::string_view path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) return path;
    // A file right under the root, such as "/a", gets "/" rather than an empty folder.
    if (slash == 0) return path.substr(0, 1);
    return path.substr(0, slash);
}

bool pathMatchesFilters(const FilterSpec& filters, std::string_view path) {
    if (filters.under && !liesIn(path, *filters.under)) return false;
    if (filters.name && lastComponent(path) != *filters.name) return false;
    if (filters.ext && !equalsIgnoringAsciiCase(pathExtension(path), *filters.ext)) return false;
    return true;
}

bool pathMatchesText(const FilterSpec& filters, std::string_view path) {
    if (filters.text.empty()) return true;
    const std::string_view needle = filters.text;
    // The empty text has already matched above, so here a needle longer than the path can never be
    // found.
    if (needle.size() > path.size()) return false;
    auto it = std::search(path.begin(), path.end(), needle.begin(), needle.end(),
                          [](char p, char n) { return lowerAsciiByte(p) == n; });
    return it != path.end();
}

}  // namespace kelvaro::engine
