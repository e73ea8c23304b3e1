// The filled Julia set of z -> z^2 + c: `JuliaRenderer` (presets and the
// escape field, direct and perturbation paths) and `JuliaEngine`, which keeps
// the field under its key and colours it once per frame.
#pragma once

#include "mandelbrot.h"

namespace orvia {

namespace JuliaRenderer {
constexpr float inSetMarker = -1.0f;

struct Preset {
    QString name;
    JuliaConstant c;
};
// Dendrite, Rabbit, San Marco, Siegel Disk, Spiral, Galaxy, Cauliflower.
const QList<Preset>& presets();
// Centre 0, span 3.2, 256 iterations, c of "Galaxy".
MandelbrotParameters home();

// Reads threads, smoothColoring and perturbation of the options.
MandelbrotFieldStats escapeField(int w, int h, int maxIterations, const MandelbrotOptions& options,
                                 std::vector<float>& field, DoubleDouble centerX, DoubleDouble centerY, double span,
                                 JuliaConstant c);
}  // namespace JuliaRenderer

class JuliaEngine {
public:
    struct Key {
        int w = 0, h = 0;
        double cxHi = 0, cxLo = 0, cyHi = 0, cyLo = 0;
        double span = 0;
        int iter = 0;
        double cx = 0, cy = 0;
        bool smooth = false;
        int threads = 0;
        bool perturb = false;
        friend bool operator==(const Key&, const Key&) = default;
    };

    // Parameters without a Julia constant render with c = 0.
    FractalFrame renderFrame(int w, int h, const MandelbrotParameters& params, const MandelbrotOptions& options,
                             const ColorTable& table, Rgb inSet, double phase);

    const std::vector<float>& field() const { return m_field; }
    const std::optional<Key>& lastKey() const { return m_lastKey; }

private:
    std::vector<float> m_field;
    std::vector<std::uint8_t> m_pixels;
    std::optional<Key> m_lastKey;
};

}  // namespace orvia
