// `FractalFilm`: a dive computed once (the raw fields at half precision, no
// colour) for live playback and movie export; the built-in dive paths, the
// frame colouring shared by the player and the exporter, and recording.
#pragma once

#include "fractalkind.h"
#include "palettes.h"
#include "parameters.h"

#include <QFuture>
#include <QPointer>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace orvia {

// 32-bit float to half precision, nearest with ties to even; magnitudes
// above 65504 are stored as +-65504, so the colouring never sees infinity.
std::uint16_t toHalf(float v);
float fromHalf(std::uint16_t h);

using DivePath = std::function<MandelbrotParameters(double t)>;

class FractalFilm {
public:
    FractalFilm(FractalKind kind, int width, int height, int frameCount, int detailDepth, bool loopFade,
                std::vector<std::uint16_t> fields);

    FractalKind kind() const { return m_kind; }
    int width() const { return m_width; }
    int height() const { return m_height; }
    int frameCount() const { return m_frameCount; }
    int detailDepth() const { return m_detailDepth; }
    bool loopFade() const { return m_loopFade; }
    const std::vector<std::uint16_t>& fields() const { return m_fields; }
    qint64 byteCount() const { return qint64(m_fields.size()) * 2; }

    // Frame f's value at (row, column).
    float value(int f, int row, int column) const;

    // Colours frame f into `pixels` (w x h x 4 bytes in the table's byte
    // order, fourth byte 255): negative values take `inSet`, others the
    // table entry at trunc(fmod(offset + scale x v, N)). Nothing happens
    // when the buffer or the table is short.
    void colorFrame(int f, const ColorTable& table, Rgb inSet, double offset, double scale,
                    std::vector<std::uint8_t>& pixels) const;
    // density x N / max(detailDepth, 1): 10 for Mandelbrot films, 2.5 for Sierpinski.
    double colorScale(int entries) const;
    double density() const { return m_kind == FractalKind::Sierpinski ? 2.5 : 10.0; }
    // The loop fade at position q in [0, 1): 0 at the ends, 1 in the middle.
    static double fadeFactor(double q);

    static DivePath sierpinskiLoopPath(int depth = 46);
    static DivePath mandelbrotDivePath(int maxIterations = 6000);

    // The largest field a recording accepts (frames x width x height x 2 bytes).
    static constexpr qint64 maxFieldBytes = qint64(4) << 30;

    // Records on a worker thread, frame after frame. `progress` runs on
    // `context`'s thread (queued), once per frame in order, with
    // (i + 1) / frames; the last value is exactly 1. Cancelling the future
    // stops after the current frame and gives no film; a field over
    // maxFieldBytes is refused before anything is allocated (no film).
    static QFuture<std::shared_ptr<const FractalFilm>> record(FractalKind kind, int width, int height, int frameCount,
                                                              int detailDepth, int threads, bool loopFade,
                                                              DivePath path, QObject* context,
                                                              std::function<void(double)> progress);

private:
    FractalKind m_kind;
    int m_width, m_height, m_frameCount, m_detailDepth;
    bool m_loopFade;
    std::vector<std::uint16_t> m_fields;
};

}  // namespace orvia
