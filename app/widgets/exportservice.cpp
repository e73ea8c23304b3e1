/*
 * Maps each export format to its name, menu title and default file name, and lists them all for
 * QML in the order of kFormats, which is also the order formatFromName searches.
 */
#include "exportservice.h"

#include <QVariantMap>

namespace kelvaro::app {
namespace ExportService {

std::optional<ExportFormat> formatFromName(const QString& name) {
    for (const ExportFormat f : kFormats)
        if (exportFormatName(f) == name) return f;
    return std::nullopt;
}

QString commandTitle(ExportFormat format) {
    return QStringLiteral("Export ") + exportFormatName(format).toUpper() + QStringLiteral("…");
}

QString suggestedFileName(ExportFormat format) { return QStringLiteral("duplicates.") + exportFormatName(format); }

}  // namespace ExportService

QVariantList ExportFormats::all() {
    QVariantList out;
    // One map per format, in kFormats order, so the menu lists json, csv and html in that order.
    for (const ExportFormat f : ExportService::kFormats)
        out << QVariantMap{{QStringLiteral("name"), exportFormatName(f)},
                           {QStringLiteral("commandTitle"), ExportService::commandTitle(f)},
                           {QStringLiteral("fileName"), ExportService::suggestedFileName(f)}};
    return out;
}

}  // namespace kelvaro::app
