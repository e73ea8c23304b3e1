// The export formats of duplicate results and the names the engine knows
// them by.
#pragma once

#include <QString>

namespace kelvaro::app {

enum class ExportFormat { json, csv, html };

inline QString exportFormatName(ExportFormat f) {
    switch (f) {
    case ExportFormat::json: return QStringLiteral("json");
    case ExportFormat::csv: return QStringLiteral("csv");
    case ExportFormat::html: return QStringLiteral("html");
    }
    return QString();
}

}  // namespace kelvaro::app
