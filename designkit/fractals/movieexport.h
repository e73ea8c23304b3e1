// Bakes a fractal film into an H.264 movie (QuickTime container) with the
// player's colouring, the palette cycling a whole number of times so the
// movie loops without a jump in colour.
#pragma once

#include "fractalfilm.h"

#include <QColor>
#include <QFuture>
#include <QList>
#include <QString>

#include <atomic>
#include <functional>

namespace orvia {

enum class ExportError {
    None,
    Setup,        // bad frame rate, or the writer cannot be set up for the destination
    PixelBuffer,  // a frame buffer cannot be made
    Write,        // encoding, writing or finishing failed
};

QString exportErrorText(ExportError error);  // "setup", "pixelBuffer", "write" ("" for none)

struct MovieExport {
    QString destination;
    MandelbrotPalette palette;
    QList<QColor> themeColors;  // read by the theme palette only
    double fps = 30;            // finite, in (0, 600]
    int paletteCycles = 1;      // below 1 counts as 1
    // Called on the export thread after each written frame with (i + 1) / frames.
    std::function<void(double)> progress;
};

// Writes `<destination>.partial` and renames it over the destination on
// success; on any failure the partial is removed and an existing movie at
// the destination is left as it was. A bad fps is refused before the
// destination is touched.
ExportError exportVideo(const FractalFilm& film, const MovieExport& settings);
// The same on the exporter's own thread.
QFuture<ExportError> exportVideoAsync(std::shared_ptr<const FractalFilm> film, MovieExport settings);

namespace detail {
// Fault injection for tests: the frame index at which making a frame buffer
// fails (-1: never).
extern std::atomic<int> movieFrameFault;
}  // namespace detail

}  // namespace orvia
