/*
 * Converts a space-suggestion key to and from the engine's raw text through one table indexed by
 * the enum's value.
 */
#include "suggestkey.h"

#include <iterator>

namespace kelvaro::app {
namespace {

// The entries must follow the enum's declaration order, because both directions use the enum value
// as the table index.
const char* const kRaw[] = {"build_output", "caches", "partial_downloads", "stale_large_files"};

}  // namespace

QString spaceSuggestKeyRaw(SpaceSuggestKey k) { return QLatin1String(kRaw[static_cast<int>(k)]); }

std::optional<SpaceSuggestKey> spaceSuggestKeyFromRaw(const QString& raw) {
    for (std::size_t i = 0; i < std::size(kRaw); ++i) {
        // "caches" sits at index 1 and gives caches; unknown text gives nothing.
        if (raw == QLatin1String(kRaw[i])) return static_cast<SpaceSuggestKey>(i);
    }
    return std::nullopt;
}

}  // namespace kelvaro::app
