// The filters object of the queries: its reading into FilterSpec and the
// rules by which it matches paths (folder prefix, exact name, extension, text).
#pragma once

#include "core/ascii_case.h"
#include "core/byte_paths.h"
#include "json/json_reader.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kelvaro::engine {

struct FilterSpec {
    std::string text;  // trimmed and lower-cased; empty means no text filter
    uint64_t minBytes = 0;
    std::optional<std::string> under;
    std::optional<std::string> name;
    std::optional<std::string> ext;
    bool redundantOnly = false;

    bool hasPathCondition() const { return under || name || ext; }
    bool operator==(const FilterSpec&) const = default;
};

// Reads a filters object (throws InvalidQuery). A missing object (nullptr)
// gives the defaults.
FilterSpec parseFilters(const JsonValue* object);

// The extension of the last component, dot included, when its last "." is
// neither its first nor its last byte; otherwise empty.
std::string_view pathExtension(std::string_view path);

// The folder of a file path: up to its last "/", "/" when that is the first
// byte, the path itself when it has none.
std::string_view folderOf(std::string_view path);

bool pathMatchesFilters(const FilterSpec& filters, std::string_view path);
// The path, lower-cased in A to Z, holds the filter's (already lowered) text.
bool pathMatchesText(const FilterSpec& filters, std::string_view path);

}  // namespace kelvaro::engine
