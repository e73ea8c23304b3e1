// The desktop's named colours (light and dark), fonts and readable text levels.
#include "platformcolors.h"

#include <QFontDatabase>

#include <array>

namespace orvia {

namespace {

struct Pair {
    QRgb light;
    QRgb dark;
};

// Values of the familiar system palette, so kit colours look the same on
// every desktop; the alpha channel carries the label transparency.
constexpr std::array<Pair, 16> kSystemColors{{
    {qRgb(0x00, 0x7A, 0xFF), qRgb(0x0A, 0x84, 0xFF)},  // Blue
    {qRgb(0x34, 0xC7, 0x59), qRgb(0x30, 0xD1, 0x58)},  // Green
    {qRgb(0xFF, 0x95, 0x00), qRgb(0xFF, 0x9F, 0x0A)},  // Orange
    {qRgb(0xFF, 0x3B, 0x30), qRgb(0xFF, 0x45, 0x3A)},  // Red
    {qRgb(0xAF, 0x52, 0xDE), qRgb(0xBF, 0x5A, 0xF2)},  // Purple
    {qRgb(0x30, 0xB0, 0xC7), qRgb(0x40, 0xC8, 0xE0)},  // Teal
    {qRgb(0x58, 0x56, 0xD6), qRgb(0x5E, 0x5C, 0xE6)},  // Indigo
    {qRgb(0xFF, 0x2D, 0x55), qRgb(0xFF, 0x37, 0x5F)},  // Pink
    {qRgb(0x00, 0xC7, 0xBE), qRgb(0x63, 0xE6, 0xE2)},  // Mint
    {qRgb(0x00, 0x7A, 0xFF), qRgb(0x0A, 0x84, 0xFF)},  // Accent
    {qRgb(0xEC, 0xEC, 0xEC), qRgb(0x32, 0x32, 0x32)},  // WindowBackground
    {qRgb(0xFF, 0xFF, 0xFF), qRgb(0x1E, 0x1E, 0x1E)},  // ControlBackground
    {qRgba(0, 0, 0, 26), qRgba(255, 255, 255, 26)},    // Separator
    {qRgba(0, 0, 0, 217), qRgba(255, 255, 255, 217)},  // TextPrimary
    {qRgba(0, 0, 0, 128), qRgba(255, 255, 255, 140)},  // TextSecondary
    {qRgba(0, 0, 0, 66), qRgba(255, 255, 255, 64)},    // TextTertiary
}};

}  // namespace

QColor systemColor(SystemColor color, bool dark) {
    const Pair& pair = kSystemColors[static_cast<std::size_t>(color)];
    return QColor::fromRgba(dark ? pair.dark : pair.light);
}

namespace PlatformColors {

QColor rgb(quint32 packed) { return QColor::fromRgb(QRgb(0xFF000000u | (packed & 0xFFFFFFu))); }

QColor white(double level, double alpha) { return QColor::fromRgbF(level, level, level, alpha); }

QColor black() {
    static const QColor color(Qt::black);
    return color;
}

DynamicColor dynamic(const QColor& light, const QColor& dark) { return {light, dark}; }
DynamicColor dynamic(quint32 lightHex, quint32 darkHex) { return {rgb(lightHex), rgb(darkHex)}; }

DynamicColor controlBackground() {
    return {systemColor(SystemColor::ControlBackground, false), systemColor(SystemColor::ControlBackground, true)};
}

}  // namespace PlatformColors

namespace PlatformFonts {

QFont systemFont(double pointSize) {
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPointSizeF(pointSize);
    return font;
}

QFont boldSystemFont(double pointSize) {
    QFont font = systemFont(pointSize);
    font.setBold(true);
    return font;
}

QFont monospacedFont(double pointSize) {
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSizeF(pointSize);
    font.setWeight(QFont::Normal);
    return font;
}

}  // namespace PlatformFonts

const ReadableTextLevels& ReadableTextLevels::defaults() {
    static const ReadableTextLevels levels{QColor::fromRgbF(0.247f, 0.259f, 0.286f),
                                           QColor::fromRgbF(0.42f, 0.435f, 0.463f)};
    return levels;
}

QColor ReadableTextLevels::secondaryText(bool dark) const {
    return dark ? systemColor(SystemColor::TextSecondary, true) : secondary;
}

QColor ReadableTextLevels::tertiaryText(bool dark) const {
    return dark ? systemColor(SystemColor::TextTertiary, true) : tertiary;
}

}  // namespace orvia
