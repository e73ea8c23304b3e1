/*
 * One table maps each tab to its raw text, and both lookups scan that same table, so the two
 * directions cannot drift apart.
 */
#include "apptab.h"

#include <array>
#include <utility>

namespace kelvaro::app {
namespace {

constexpr std::array<std::pair<AppTab, const char*>, 4> kTabs{{
    {AppTab::duplicates, "duplicates"},
    {AppTab::compare, "compare"},
    {AppTab::diskSpace, "diskSpace"},
    {AppTab::results, "results"},
}};

}  // namespace

QString appTabRaw(AppTab tab) {
    for (const auto& [t, raw] : kTabs)
        if (t == tab) return QString::fromLatin1(raw);
    // An AppTab value that no row holds gives an empty text.
    return {};
}

std::optional<AppTab> appTabFromRaw(const QString& raw) {
    for (const auto& [t, text] : kTabs)
        if (raw == QLatin1String(text)) return t;
    // The comparison is exact and case-sensitive: "Results" gives nullopt.
    return std::nullopt;
}

}  // namespace kelvaro::app
