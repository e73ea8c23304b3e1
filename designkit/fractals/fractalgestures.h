// The pure rules of the zoomable fractal views: field size and the
// half-resolution window, pan, pinch, zoom about a point, the wheel, the
// read-out texts and the palette phase. The views only apply them.
#pragma once

#include "parameters.h"

#include <QPoint>
#include <QPointF>
#include <QSize>
#include <QString>

namespace orvia::FractalGestures {

constexpr double interactionWindow = 0.28;  // seconds of half resolution after input
constexpr double maxSpan = 1e6;             // gestures never zoom out further
constexpr double minZoomSpan = 1e-300;      // double taps and the wheel stop here

// Seconds since 1 January 2001 UTC, the frame clock of every fractal view.
double referenceNow();
// renderScale x 0.5 within the interaction window, else renderScale.
double effectiveScale(double renderScale, double now, double lastInteraction);
// W x scale and H x scale rounded half away from zero, each at least 1.
QSize fieldSize(double width, double height, double scale);
// The fractional part of now / period (sign kept), or 0 when not animating.
double phase(double now, double period, bool animate);

// Pan: the centre held at the drag's start minus translation x span / W.
void drag(MandelbrotParameters& p, DoubleDouble startX, DoubleDouble startY, double viewWidth, QPointF translation);
// Pinch: start span / max(g, 0.01), kept finite and at most maxSpan.
void pinch(MandelbrotParameters& p, double startSpan, double magnification);
// Zoom by factor about point `at` of a W x H view; the point stays put.
void zoomAt(MandelbrotParameters& p, QPointF at, QSizeF view, double factor);
// 1.0025^-dy, limited to 1.6 and then to at least 0.6.
double scrollFactor(double dy);
// Pixel delta when the device gives one, else notches x 8.
double wheelDelta(QPoint pixelDelta, QPoint angleDelta);

// "-0.500000 + 0.250000i · escape 12" (in set: "· in set").
QString escapeReadout(double re, double im, int n, int maxIterations);
// "0.5000, 0.2887 · depth 0" (surviving every level: "· on fractal").
QString depthReadout(double x, double y, int level, int depth);
// The count under a field index: n of a value, maxIterations for -1, 0 outside.
int countAt(const std::vector<float>& field, qint64 index, int maxIterations);

}  // namespace orvia::FractalGestures
