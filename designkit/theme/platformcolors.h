// Platform colours and fonts, and the readable text levels for long reading.
#pragma once

#include <QColor>
#include <QFont>
#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

namespace orvia {

// The desktop's named colours, each with a light and a dark value.
enum class SystemColor {
    Blue,
    Green,
    Orange,
    Red,
    Purple,
    Teal,
    Indigo,
    Pink,
    Mint,
    Accent,  // the desktop accent colour
    WindowBackground,
    ControlBackground,
    Separator,
    TextPrimary,
    TextSecondary,  // also the "secondary foreground" of status roles
    TextTertiary,
};

QColor systemColor(SystemColor color, bool dark);

namespace PlatformColors {

// sRGB from 0xRRGGBB; bits 24–31 are ignored.
QColor rgb(quint32 packed);
QColor white(double level, double alpha);
QColor black();

// A colour that resolves per appearance: the dark colour in a dark
// appearance, the light one in every other case.
struct DynamicColor {
    QColor light;
    QColor dark;
    QColor resolve(bool isDark) const { return isDark ? dark : light; }
};
DynamicColor dynamic(const QColor& light, const QColor& dark);
DynamicColor dynamic(quint32 lightHex, quint32 darkHex);
DynamicColor controlBackground();

}  // namespace PlatformColors

namespace PlatformFonts {
QFont systemFont(double pointSize);
QFont boldSystemFont(double pointSize);
QFont monospacedFont(double pointSize);
}  // namespace PlatformFonts

// Secondary and tertiary text colours used in light appearance by screens
// that are read for a long time; dark appearance keeps the platform colours.
class ReadableTextLevels {
    Q_GADGET
    QML_VALUE_TYPE(readableTextLevels)
    Q_PROPERTY(QColor secondary MEMBER secondary FINAL)
    Q_PROPERTY(QColor tertiary MEMBER tertiary FINAL)

public:
    QColor secondary;
    QColor tertiary;

    // secondary sRGB (0.247, 0.259, 0.286), tertiary (0.42, 0.435, 0.463).
    static const ReadableTextLevels& defaults();

    // The colours text at each level takes under the readable-text rule.
    QColor secondaryText(bool dark) const;
    QColor tertiaryText(bool dark) const;

    bool operator==(const ReadableTextLevels&) const = default;
};

}  // namespace orvia

Q_DECLARE_METATYPE(orvia::ReadableTextLevels)
