// Soft layers for the instruments' glow, halos and shadows without shader
// effects: shapes are painted into a small image, blurred on the CPU with a
// three-pass box blur (close to a Gaussian), and composed back. The software
// renderer draws these like anything else.
#pragma once

#include <QImage>
#include <QRectF>

#include <functional>

class QPainter;

namespace orvia::instruments {

// Blurs a premultiplied ARGB image in place: three box passes per axis
// whose combined spread is close to a Gaussian of `radius` pixels.
void boxBlur(QImage& image, double radius);

// Paints `draw` (in item coordinates) into a layer covering `area`, blurs
// it by `radius` points and draws the result at `opacity` with `painter`.
// `dpr` is the device pixel ratio of the target. Nothing is drawn for an
// empty area.
void paintBlurredLayer(QPainter& painter, const QRectF& area, double dpr, double radius, double opacity,
                       const std::function<void(QPainter&)>& draw);

// The neon glow: `draw`'s shapes blurred at radii 16, 6 and 1.5 points and
// drawn at opacities 0.35, 0.6 and 0.9 times `intensity`, widest first.
void paintNeonHalos(QPainter& painter, const QRectF& area, double dpr, double intensity,
                    const std::function<void(QPainter&)>& draw);

// A layer image covering `area` at `dpr`, transparent, with a painter
// transform that maps item coordinates onto it.
QImage makeLayer(const QRectF& area, double dpr);

}  // namespace orvia::instruments
