// The Sierpinski triangle's per-pixel membership test (`SierpinskiRenderer`),
// its options and `SierpinskiEngine`, which keeps the field under its key.
#pragma once

#include "parameters.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace orvia {

struct SierpinskiOptions {
    enum class Precision { Auto, Extended, Double };

    int threads = 0;
    double colorDensity = 2.5;
    Precision precision = Precision::Auto;
    bool alwaysRecompute = false;

    static QString precisionText(Precision p);
    static std::optional<Precision> precisionFromText(QStringView text);
    // auto: span < 1e-12.
    bool usesExtended(double span) const;

    friend bool operator==(const SierpinskiOptions&, const SierpinskiOptions&) = default;
};

namespace SierpinskiRenderer {
constexpr float inSetMarker = -1.0f;
constexpr double centroidX = 0.5;
constexpr double centroidY = 0.28867513459481287;

// The level cut away n levels below the zoom base (0 above it and outside
// the triangle), or -1 for points that survive every level. Returns the
// level total; writes nothing when the field is short or a size below 1.
std::int64_t membershipField(int w, int h, int depth, int threads, SierpinskiOptions::Precision precision,
                             std::vector<float>& field, DoubleDouble centerX, DoubleDouble centerY, double span);
}  // namespace SierpinskiRenderer

class SierpinskiEngine {
public:
    struct Key {
        int w = 0, h = 0;
        double cxHi = 0, cxLo = 0, cyHi = 0, cyLo = 0;
        double span = 0;
        int depth = 0;
        int threads = 0;
        bool extended = false;
        friend bool operator==(const Key&, const Key&) = default;
    };
    struct Refresh {
        bool recomputed = false;
        std::int64_t levelTotal = 0;
        double seconds = 0;
    };

    Refresh refresh(const MandelbrotParameters& params, int w, int h, int threads, bool extended, bool force);

    std::vector<float>& field() { return m_field; }
    std::vector<std::uint8_t>& pixels() { return m_pixels; }
    const std::optional<Key>& lastKey() const { return m_lastKey; }

private:
    std::vector<float> m_field;
    std::vector<std::uint8_t> m_pixels;
    std::optional<Key> m_lastKey;
};

}  // namespace orvia
