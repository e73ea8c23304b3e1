// Palette tables and the colouring pass.
#include "palettes.h"

#include "fractalworkers.h"
#include "parameters.h"
#include "platformcolors.h"

#include <algorithm>
#include <cmath>

namespace orvia {

namespace {

// Scales a unit-range channel to a byte: values below 0 or above 1 clamp to 0 or 255, and the cast
// truncates, so 0.5 gives 127 (127.5 truncated).
std::uint8_t channel(double c) {
    const double x = std::clamp(c * 255.0, 0.0, 255.0);
    return static_cast<std::uint8_t>(x);
}

// Writes entry i at byte offset 4 * i with alpha fixed at 255. The caller must have sized t to at
// least 4 * (i + 1) bytes.
void put(ColorTable& t, int i, double r, double g, double b) {
    t[4 * i] = channel(r);
    t[4 * i + 1] = channel(g);
    t[4 * i + 2] = channel(b);
    t[4 * i + 3] = 255;
}

void hsv(double h, double s, double v, double& r, double& g, double& b) {
    const double h6 = h * 6;
    const int sector = static_cast<int>(h6);
    const double f = h6 - sector;
    const double p = v * (1 - s);
    const double q = v * (1 - s * f);
    const double u = v * (1 - s * (1 - f));
    // Sector 5 and any larger sector, such as 6 for h = 1, take the default branch.
    switch (sector) {
    case 0: r = v, g = u, b = p; break;
    case 1: r = q, g = v, b = p; break;
    case 2: r = p, g = v, b = u; break;
    case 3: r = p, g = q, b = v; break;
    case 4: r = u, g = p, b = v; break;
    default: r = v, g = p, b = q; break;
    }
}

double triangle(double t) { return 2 * (t < 0.5 ? t : 1 - t); }

}  // namespace

// The list is built once on the first call. named() searches it in this order, so if two names
// were equal the first would win.
const QList<NamedPalette>& MandelbrotPalette::curated() {
    static const QList<NamedPalette> list{
        {QStringLiteral("Theme"), theme()},   {QStringLiteral("Spectrum"), spectrum()},
        {QStringLiteral("Ocean"), ocean()},   {QStringLiteral("Fire"), fire()},
        {QStringLiteral("Violet"), violet()}, {QStringLiteral("Forest"), forest()},
        {QStringLiteral("Gold"), gold()},     {QStringLiteral("Grayscale"), grayscale()},
    };
    return list;
}

// Compares names exactly and case-sensitively, so "ocean" finds nothing while "Ocean" finds the
// hue band.
std::optional<MandelbrotPalette> MandelbrotPalette::named(QStringView name) {
    for (const NamedPalette& n : curated()) {
        if (n.name == name) return n.palette;
    }
    return std::nullopt;
}

// Only HueBand reads from, to, saturation and brightness, and only Theme reads themeColors. The
// trailing empty table is reached only for a kind outside the enum.
ColorTable MandelbrotPalette::lut(int size, const QList<QColor>& themeColors) const {
    switch (kind) {
    case Kind::Theme: return themeLUT(themeColors, size);
    case Kind::Spectrum: return spectrumLUT(size);
    case Kind::HueBand: return hueBandLUT(size, from, to, saturation, brightness);
    case Kind::Grayscale: return grayscaleLUT(size);
    }
    return {};
}

ColorTable MandelbrotPalette::spectrumLUT(int size) {
    // A negative size gives an empty table, and the loop does not run.
    ColorTable t(4 * std::size_t(std::max(size, 0)));
    for (int i = 0; i < size; ++i) {
        double r, g, b;
        // Hues i / size cover the circle once without repeating hue 0 at the end: size 4 gives
        // hues 0, 0.25, 0.5 and 0.75.
        hsv(double(i) / size, 0.85, 0.98, r, g, b);
        put(t, i, r, g, b);
    }
    return t;
}

ColorTable MandelbrotPalette::hueBandLUT(int size, double from, double to, double s, double v) {
    ColorTable t(4 * std::size_t(std::max(size, 0)));
    for (int i = 0; i < size; ++i) {
        // m runs from 0 up to 1 and back over the table, so the hue sweeps from → to → from and
        // the table joins up cyclically.
        const double m = triangle(double(i) / size);
        const double hue = from + (to - from) * m;
        // Wraps the hue into [0, 1). For Fire, hue 1.07 gives x = 1.07 and h = 0.07. A negative
        // hue of -0.2 gives x = 0.8 and h = 0.8.
        const double x = hue - std::trunc(hue) + 1;
        const double h = x - std::trunc(x);
        double r, g, b;
        hsv(h, s, v, r, g, b);
        put(t, i, r, g, b);
    }
    return t;
}

ColorTable MandelbrotPalette::grayscaleLUT(int size) {
    ColorTable t(4 * std::size_t(std::max(size, 0)));
    for (int i = 0; i < size; ++i) {
        // Grey rises from 0.08 at entry 0 to 1.0 at the midpoint and falls back again. The darkest
        // entry is byte 20 (0.08 × 255 = 20.4, truncated), not pure black.
        const double grey = triangle(double(i) / size) * 0.92 + 0.08;
        put(t, i, grey, grey, grey);
    }
    return t;
}

ColorTable MandelbrotPalette::themeLUT(const QList<QColor>& stops, int size) {
    QList<QColor> c = stops;
    // With no stops, the table falls back to the system blue, a light blue and white.
    if (c.isEmpty()) {
        c = {systemColor(SystemColor::Blue, false), QColor(50, 173, 230), QColor(255, 255, 255)};
    }
    // Each stop is converted to RGB fractions once, so the per-entry loop only interpolates.
    const int k = int(c.size());
    std::vector<double> rgb(3 * std::size_t(k));
    for (int i = 0; i < k; ++i) {
        const QColor s = c[i].toRgb();
        rgb[3 * i] = s.redF();
        rgb[3 * i + 1] = s.greenF();
        rgb[3 * i + 2] = s.blueF();
    }
    ColorTable t(4 * std::size_t(std::max(size, 0)));
    for (int i = 0; i < size; ++i) {
        // x spans [0, k), so the last segment blends the final stop back into the first (k1 wraps
        // to 0). Example: k = 3, size 6, i = 5 gives x = 2.5, k0 = 2, k1 = 0 and f = 0.5.
        const double x = double(i) / size * k;
        const double fl = std::floor(x);
        const int k0 = int(static_cast<long long>(fl) % k);
        const int k1 = int((static_cast<long long>(fl) + 1) % k);
        const double f = x - fl;
        double ch[3];
        for (int j = 0; j < 3; ++j) ch[j] = rgb[3 * k0 + j] + f * (rgb[3 * k1 + j] - rgb[3 * k0 + j]);
        put(t, i, ch[0], ch[1], ch[2]);
    }
    return t;
}

// Example: n = 256, offset 0, scale 2 and v = 200.3 give fmod(400.6, 256) = 144.6, so index 144.
// With offset -10 and v = 0, fmod gives -10, and adding n gives 246.
int colorIndex(double v, double offset, double scale, int n) {
    double x = std::fmod(offset + scale * v, double(n));
    if (x < 0) x += n;
    if (!(x >= 0 && x < n)) return 0;  // NaN, or x + n rounded up to exactly n
    return static_cast<int>(x);
}

namespace MandelbrotRenderer {

// Worker k takes rows k, k + workers and so on. Each output row is therefore written by exactly
// one worker, and no locking is needed.
void colorize(const float* field, std::size_t fieldCount, int w, int h, int maxIterations, const ColorTable& table,
              Rgb inSet, int threads, std::uint8_t* pixels, std::size_t pixelBytes, double phase, double colorDensity) {
    if (w < 1 || h < 1) return;
    const std::size_t n = std::size_t(w) * std::size_t(h);
    if (fieldCount < n || pixelBytes < 4 * n || table.size() < 4) return;
    const int entries = int(table.size() / 4);
    // The table repeats colorDensity times over 0..maxIterations. With density 12, 256 entries and
    // maxIterations 256, scale is 12, so one full cycle spans about 21.3 escape units. Below 2
    // iterations, no division is done.
    double scale = colorDensity * entries;
    if (maxIterations >= 2) scale /= maxIterations;
    // phase is a fraction of the table: 0.25 shifts every colour by a quarter of the entries.
    const double offset = phase * entries;
    // Never uses more workers than rows.
    const int workers = std::min(std::max(h, 1), resolvedWorkerCount(threads));
    const std::uint8_t* lut = table.data();
    runInterleaved(workers, [&](int k) {
        for (int y = k; y < h; y += workers) {
            const float* row = field + std::size_t(y) * w;
            std::uint8_t* out = pixels + 4 * std::size_t(y) * w;
            for (int x = 0; x < w; ++x, out += 4) {
                const float v = row[x];
                // A negative field value marks a point in the set, such as the Sierpinski
                // inSetMarker -1. It takes the inSet colour instead of a table entry.
                if (v < 0) {
                    out[0] = inSet.r, out[1] = inSet.g, out[2] = inSet.b;
                } else {
                    const std::uint8_t* e = lut + 4 * colorIndex(v, offset, scale, entries);
                    out[0] = e[0], out[1] = e[1], out[2] = e[2];
                }
                out[3] = 255;
            }
        }
    });
}

}  // namespace MandelbrotRenderer

}  // namespace orvia
