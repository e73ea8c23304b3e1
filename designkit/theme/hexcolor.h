// Hex colour texts: reading "#RRGGBB" into a colour and writing a colour back.
#pragma once

#include <QColor>
#include <QString>
#include <QStringView>

#include <optional>

namespace orvia {

// Reads "#RRGGBB" or "RRGGBB" (either case). Tabs and space separators around
// the text are ignored, line breaks are not. The six characters parse as an
// unsigned base-16 number, so "+12345" reads as 0x012345 and "-00000" as 0.
// Anything else gives nothing. The colour is sRGB at opacity 1.
std::optional<QColor> colorFromHex(QStringView text);

// True when colorFromHex accepts the text.
bool isValidHex(QStringView text);

// "#RRGGBB" in upper case: each component clamped to 0…1 (wide-gamut colours
// stay writable), times 255, rounded half away from zero. Opacity is ignored.
// Nothing for an invalid colour.
std::optional<QString> hexString(const QColor& color);
QString hexString(double red, double green, double blue);

}  // namespace orvia
