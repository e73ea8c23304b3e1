// `MandelbrotPalette`, its colour tables (RGBA, alpha 255) and the colouring
// pass `colorize` shared by every fractal component.
#pragma once

#include <QColor>
#include <QList>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace orvia {

using ColorTable = std::vector<std::uint8_t>;  // 4 bytes per entry: R, G, B, A

struct MandelbrotPalette {
    enum class Kind { Theme, Spectrum, HueBand, Grayscale };
    Kind kind = Kind::Theme;
    // Hue band only: hue ends as fractions of the circle (wrapped), HSV s, v.
    double from = 0, to = 0, saturation = 0, brightness = 0;

    static MandelbrotPalette theme() { return {Kind::Theme}; }
    static MandelbrotPalette spectrum() { return {Kind::Spectrum}; }
    static MandelbrotPalette grayscale() { return {Kind::Grayscale}; }
    static MandelbrotPalette hueBand(double from, double to, double s, double v) {
        return {Kind::HueBand, from, to, s, v};
    }
    static MandelbrotPalette ocean() { return hueBand(0.47, 0.66, 0.85, 0.98); }
    static MandelbrotPalette fire() { return hueBand(0.98, 1.16, 0.92, 1.0); }
    static MandelbrotPalette forest() { return hueBand(0.24, 0.42, 0.8, 0.92); }
    static MandelbrotPalette violet() { return hueBand(0.68, 0.86, 0.85, 0.96); }
    static MandelbrotPalette gold() { return hueBand(0.07, 0.17, 0.85, 1.0); }

    // Theme, Spectrum, Ocean, Fire, Violet, Forest, Gold, Grayscale.
    static const QList<struct NamedPalette>& curated();
    // The curated palette of that name, else nothing.
    static std::optional<MandelbrotPalette> named(QStringView name);

    // The table of `size` entries; theme colours are read by `theme` only.
    ColorTable lut(int size, const QList<QColor>& themeColors = {}) const;
    static ColorTable themeLUT(const QList<QColor>& stops, int size);
    static ColorTable spectrumLUT(int size);
    static ColorTable hueBandLUT(int size, double from, double to, double s, double v);
    static ColorTable grayscaleLUT(int size);

    friend bool operator==(const MandelbrotPalette& a, const MandelbrotPalette& b) {
        if (a.kind != b.kind) return false;
        if (a.kind != Kind::HueBand) return true;
        return a.from == b.from && a.to == b.to && a.saturation == b.saturation && a.brightness == b.brightness;
    }
};

struct NamedPalette {
    QString name;
    MandelbrotPalette palette;
};

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(Rgb, Rgb) = default;
};

// The table index of escape value v (v >= 0) for n entries, offset and
// scale: trunc(fmod(offset + scale * v, n)), plus n first when negative; an
// index that rounds up to n wraps to 0, a non-finite result takes entry 0.
int colorIndex(double v, double offset, double scale, int n);

namespace MandelbrotRenderer {
// Colours the w x h field into `pixels` (4 bytes a pixel, alpha 255). Does
// nothing when the field, the buffer or the table (under 4 bytes) is short.
void colorize(const float* field, std::size_t fieldCount, int w, int h, int maxIterations, const ColorTable& table,
              Rgb inSet, int threads, std::uint8_t* pixels, std::size_t pixelBytes, double phase, double colorDensity);
}  // namespace MandelbrotRenderer

}  // namespace orvia
