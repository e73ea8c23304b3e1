// Hex colour reading and writing.
#include "hexcolor.h"

#include <algorithm>
#include <cmath>

namespace orvia {
namespace {

bool isTrimmedSpace(QChar c) { return c == u'\t' || c.category() == QChar::Separator_Space; }

int hexDigit(QChar c) {
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9') return u - u'0';
    if (u >= u'a' && u <= u'f') return u - u'a' + 10;
    if (u >= u'A' && u <= u'F') return u - u'A' + 10;
    return -1;
}

// An unsigned base-16 number with an optional sign, as the standard unsigned
// parser reads it: "+" is accepted, "-" only before a value of zero.
std::optional<quint32> parseUnsignedHex(QStringView digits) {
    bool negative = false;
    if (!digits.isEmpty() && (digits.front() == u'+' || digits.front() == u'-')) {
        negative = digits.front() == u'-';
        digits = digits.mid(1);
    }
    if (digits.isEmpty()) return std::nullopt;
    quint32 value = 0;
    for (QChar c : digits) {
        const int d = hexDigit(c);
        if (d < 0) return std::nullopt;
        value = value * 16 + quint32(d);
    }
    if (negative && value != 0) return std::nullopt;
    return value;
}

int component255(double c) {
    if (std::isnan(c)) c = 0;
    return int(std::round(std::clamp(c, 0.0, 1.0) * 255.0));
}

}  // namespace

std::optional<QColor> colorFromHex(QStringView text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isTrimmedSpace(text[begin])) ++begin;
    while (end > begin && isTrimmedSpace(text[end - 1])) --end;
    QStringView s = text.mid(begin, end - begin);
    if (s.startsWith(u'#')) s = s.mid(1);
    if (s.size() != 6) return std::nullopt;
    const auto v = parseUnsignedHex(s);
    if (!v) return std::nullopt;
    QColor color;
    color.setRgbF(float(((*v >> 16) & 0xFF) / 255.0), float(((*v >> 8) & 0xFF) / 255.0), float((*v & 0xFF) / 255.0),
                  1.0f);
    return color;
}

bool isValidHex(QStringView text) { return colorFromHex(text).has_value(); }

QString hexString(double red, double green, double blue) {
    return QStringLiteral("#%1%2%3")
        .arg(component255(red), 2, 16, QLatin1Char('0'))
        .arg(component255(green), 2, 16, QLatin1Char('0'))
        .arg(component255(blue), 2, 16, QLatin1Char('0'))
        .toUpper();
}

std::optional<QString> hexString(const QColor& color) {
    if (!color.isValid()) return std::nullopt;
    if (color.spec() == QColor::ExtendedRgb) return hexString(color.redF(), color.greenF(), color.blueF());
    const QColor rgb = color.toRgb();
    return hexString(rgb.redF(), rgb.greenF(), rgb.blueF());
}

}  // namespace orvia
