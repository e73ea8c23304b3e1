// The application's shared colours (danger, success, warning, the neutral
// washes, the ink on an accent fill), the status colours of scans and
// compares, and the colours of the disk-space file types.
#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

namespace kelvaro::app {

namespace AppColorValues {
QColor dangerRed();      // #E84E4E
QColor successGreen();   // #5EBE82
QColor warningAmber();   // #E6AA3C
QColor statusAmber();    // sRGB 0.961, 0.62, 0.043
QColor statusRed();      // sRGB 0.937, 0.267, 0.267
QColor statusSky();      // sRGB 0.22, 0.741, 0.973
QColor statusSkyFill();  // statusSky at 0.12
// The primary label colour (black in light, white in dark) at an opacity.
QColor primary(bool dark, double opacity);
// Black at 0.85 on a dark appearance, white otherwise.
QColor onAccentInk(bool dark);
}  // namespace AppColorValues

// The colour of a disk-space file type by its raw value ("media", "code",
// …); nothing for any other text.
std::optional<QColor> spaceTypeColor(const QString& raw);

// QML: `AppColors.dangerRed`, `AppColors.subtleFill(dark)`.
class AppColors : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QColor dangerRed READ dangerRed CONSTANT FINAL)
    Q_PROPERTY(QColor successGreen READ successGreen CONSTANT FINAL)
    Q_PROPERTY(QColor warningAmber READ warningAmber CONSTANT FINAL)
    Q_PROPERTY(QColor statusAmber READ statusAmber CONSTANT FINAL)
    Q_PROPERTY(QColor statusRed READ statusRed CONSTANT FINAL)
    Q_PROPERTY(QColor statusSky READ statusSky CONSTANT FINAL)
    Q_PROPERTY(QColor statusSkyFill READ statusSkyFill CONSTANT FINAL)
    // The instruments' panel colour, sRGB 10, 15, 36.
    Q_PROPERTY(QColor instrumentPanel READ instrumentPanel CONSTANT FINAL)
    // The instruments' raised panel colour, sRGB 16, 22, 43.
    Q_PROPERTY(QColor instrumentPanelRaised READ instrumentPanelRaised CONSTANT FINAL)

public:
    using QObject::QObject;
    static QColor dangerRed() { return AppColorValues::dangerRed(); }
    static QColor successGreen() { return AppColorValues::successGreen(); }
    static QColor warningAmber() { return AppColorValues::warningAmber(); }
    static QColor statusAmber() { return AppColorValues::statusAmber(); }
    static QColor statusRed() { return AppColorValues::statusRed(); }
    static QColor statusSky() { return AppColorValues::statusSky(); }
    static QColor statusSkyFill() { return AppColorValues::statusSkyFill(); }
    static QColor instrumentPanel() { return QColor(10, 15, 36); }
    static QColor instrumentPanelRaised() { return QColor(16, 22, 43); }

    Q_INVOKABLE static QColor primary(bool dark, double opacity) { return AppColorValues::primary(dark, opacity); }
    Q_INVOKABLE static QColor subtleFill(bool dark) { return AppColorValues::primary(dark, 0.06); }
    Q_INVOKABLE static QColor hairline(bool dark) { return AppColorValues::primary(dark, 0.08); }
    Q_INVOKABLE static QColor faintFill(bool dark) { return AppColorValues::primary(dark, 0.04); }
    Q_INVOKABLE static QColor onAccentInk(bool dark) { return AppColorValues::onAccentInk(dark); }
    // A colour at an opacity (times its own).
    Q_INVOKABLE static QColor faded(const QColor& color, double opacity);
    // Transparent for an unknown type.
    Q_INVOKABLE static QColor spaceType(const QString& raw);
    // A compare status's colour by its raw value ("identical", "only_a", …)
    // beside `accent`; transparent for any other text.
    Q_INVOKABLE static QColor fileStatus(const QString& raw, const QColor& accent);
    // The accent where it stands beside the status colours (statusAccent).
    Q_INVOKABLE static QColor statusAccent(const QColor& accent);
};

}  // namespace kelvaro::app
