// The tabs of a main window, and their raw texts as "selectedTab" keeps them.
#pragma once

#include <QString>

#include <optional>

namespace kelvaro::app {

enum class AppTab { duplicates, compare, diskSpace, results };
QString appTabRaw(AppTab tab);
std::optional<AppTab> appTabFromRaw(const QString& raw);

}  // namespace kelvaro::app
