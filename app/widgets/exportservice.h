// The export formats of duplicate results as the screens offer them: the
// engine's format names, the command titles and the suggested file names.
#pragma once

#include "exportformat.h"

#include <QObject>
#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>

#include <array>
#include <optional>

namespace kelvaro::app {

namespace ExportService {
inline constexpr std::array<ExportFormat, 3> kFormats = {ExportFormat::json, ExportFormat::csv, ExportFormat::html};
// Exact match of "json", "csv" or "html" ("CSV" gives nothing).
std::optional<ExportFormat> formatFromName(const QString& name);
// "Export JSON…", "Export CSV…", "Export HTML…".
QString commandTitle(ExportFormat format);
// "duplicates.json", …
QString suggestedFileName(ExportFormat format);
}  // namespace ExportService

// QML: `ExportFormats.all` is [{name: "json", commandTitle: "Export JSON…",
// fileName: "duplicates.json"}, …] in menu order.
class ExportFormats : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QVariantList all READ all CONSTANT FINAL)

public:
    using QObject::QObject;
    static QVariantList all();
};

}  // namespace kelvaro::app
