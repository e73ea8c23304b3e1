/*
 * Converts file statuses to and from their raw strings and picks each status's colour, replacing
 * an accent whose OKLab hue comes too close to amber, red or sky with the success green.
 */
#include "filestatus.h"

#include "appcolors.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kelvaro::app {
namespace {

struct Hue {
    double chroma;
    double degrees;
};

// Hue and chroma in OKLab, where equal angles look about equally far apart
// (sRGB's hue would put blue and sky further apart than they look).
Hue okHue(const QColor& c) {
    // Undoes the sRGB transfer curve, so the matrices below act on linear light.
    const auto linear = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    const double r = linear(c.redF()), g = linear(c.greenF()), b = linear(c.blueF());
    const double l = std::cbrt(0.4122214708 * r + 0.5363325363 * g + 0.0514459929 * b);
    const double m = std::cbrt(0.2119034982 * r + 0.6806995451 * g + 0.1073969566 * b);
    const double s = std::cbrt(0.0883024619 * r + 0.2817188376 * g + 0.6299787005 * b);
    const double a = 1.9779984951 * l - 2.4285922050 * m + 0.4505937099 * s;
    const double bb = 0.0259040371 * l + 0.7827717662 * m - 0.8086757660 * s;
    // Chroma is the distance from the grey axis in the a/b plane; atan2 gives the hue in degrees
    // from -180 to 180.
    return {std::hypot(a, bb), std::atan2(bb, a) * 180.0 / std::numbers::pi};
}

bool readsAs(const Hue& x, const Hue& y) {
    // Below this chroma a colour is a grey: its hue says nothing.
    constexpr double kGrey = 0.04;
    if (x.chroma < kGrey || y.chroma < kGrey) return false;
    // Hues wrap around: 170 and -170 give d = 340, and min(340, 20) = 20, so they count as within
    // 35 degrees.
    const double d = std::fmod(std::abs(x.degrees - y.degrees), 360.0);
    return std::min(d, 360.0 - d) < 35.0;
}

}  // namespace

QString fileStatusRaw(FileStatus status) {
    switch (status) {
    case FileStatus::identical: return QStringLiteral("identical");
    case FileStatus::modified: return QStringLiteral("modified");
    case FileStatus::onlyA: return QStringLiteral("only_a");
    case FileStatus::onlyB: return QStringLiteral("only_b");
    }
    // Reached only for a value outside the four enumerators.
    return QString();
}

std::optional<FileStatus> fileStatusFromRaw(const QString& raw) {
    // Tries each status's raw string in turn, so a match must be exact and case-sensitive.
    for (const FileStatus s : kAllFileStatuses)
        if (fileStatusRaw(s) == raw) return s;
    return std::nullopt;
}

QColor fileStatusColor(FileStatus status, const QColor& accent) {
    switch (status) {
    case FileStatus::identical: return statusAccent(accent);
    case FileStatus::modified: return AppColorValues::statusAmber();
    case FileStatus::onlyA: return AppColorValues::statusRed();
    case FileStatus::onlyB: return AppColorValues::statusSky();
    }
    return accent;
}

QColor statusAccent(const QColor& accent) {
    const Hue hue = okHue(accent);
    for (const QColor& fixed :
         {AppColorValues::statusAmber(), AppColorValues::statusRed(), AppColorValues::statusSky()})
        if (readsAs(hue, okHue(fixed))) return AppColorValues::successGreen();
    return accent;
}

}  // namespace kelvaro::app
