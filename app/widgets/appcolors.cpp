/*
 * Holds the fixed colour values behind the QML `AppColors` singleton and maps raw type and status
 * text to colours. `AppColors` members pass straight through to `AppColorValues` or to these
 * lookups, and turn "no match" into transparent.
 */
#include "appcolors.h"

#include "filestatus.h"

namespace kelvaro::app {
namespace AppColorValues {

QColor dangerRed() { return QColor(232, 78, 78); }
QColor successGreen() { return QColor(94, 190, 130); }
QColor warningAmber() { return QColor(230, 170, 60); }
QColor statusAmber() { return QColor::fromRgbF(0.961f, 0.62f, 0.043f); }
QColor statusRed() { return QColor::fromRgbF(0.937f, 0.267f, 0.267f); }
QColor statusSky() { return QColor::fromRgbF(0.22f, 0.741f, 0.973f); }
QColor statusSkyFill() { return QColor::fromRgbF(0.22f, 0.741f, 0.973f, 0.12f); }

// The opacity becomes the alpha outright, whatever it was before. For example, `primary(true,
// 0.06)` is white at alpha 0.06.
QColor primary(bool dark, double opacity) {
    QColor c = dark ? QColor(Qt::white) : QColor(Qt::black);
    c.setAlphaF(float(opacity));
    return c;
}

// A dark appearance gets black ink at 0.85, taken from the light primary.
QColor onAccentInk(bool dark) { return dark ? primary(false, 0.85) : QColor(Qt::white); }

}  // namespace AppColorValues

std::optional<QColor> spaceTypeColor(const QString& raw) {
    struct Row {
        const char* raw;
        QRgb rgb;
    };
    // Matching is exact and case-sensitive against these rows, first match first. Any other text
    // gives `std::nullopt`.
    static constexpr Row rows[] = {
        {"media", 0xE040FB},        {"documents", 0x4D8EF5}, {"code", 0x4DE659},  {"archives", 0xFFC233},
        {"applications", 0x38D6F5}, {"system", 0x9AA3B5},    {"other", 0xB08A5A},
    };
    for (const Row& r : rows)
        if (raw == QLatin1String(r.raw)) return QColor::fromRgb(r.rgb);
    return std::nullopt;
}

QColor AppColors::faded(const QColor& color, double opacity) {
    QColor c = color;
    // Scales the colour's own alpha rather than replacing it: a colour at 0.5 faded by 0.5 ends at
    // 0.25.
    c.setAlphaF(float(color.alphaF() * opacity));
    return c;
}

QColor AppColors::spaceType(const QString& raw) { return spaceTypeColor(raw).value_or(QColor(Qt::transparent)); }

QColor AppColors::fileStatus(const QString& raw, const QColor& accent) {
    const std::optional<FileStatus> status = fileStatusFromRaw(raw);
    // Raw text that `fileStatusFromRaw` does not recognise gives transparent, never an error.
    return status ? fileStatusColor(*status, accent) : QColor(Qt::transparent);
}

QColor AppColors::statusAccent(const QColor& accent) { return kelvaro::app::statusAccent(accent); }

}  // namespace kelvaro::app
