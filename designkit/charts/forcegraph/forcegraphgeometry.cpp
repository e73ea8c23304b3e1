// Tessellation of a force-graph frame.
#include "forcegraphgeometry.h"

#include <algorithm>
#include <cmath>

namespace orvia::forcegraph {

namespace {

struct Premul {
    float r, g, b, a;
};

Premul premultiplied(const QColor& c, double factor = 1) {
    const float a = float(c.alphaF() * factor);
    return {float(c.redF()) * a, float(c.greenF()) * a, float(c.blueF()) * a, a};
}

Premul mix(const Premul& x, const Premul& y, float t) {
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
}

// Rounds half up, as lround does for these non-negative values, without the
// library call (four per vertex).
unsigned char byteOf(float v) { return static_cast<unsigned char>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

void appendStroke(const Curve& c, const Premul& from, const Premul& to, double width, double pixel,
                  FrameGeometry& out) {
    const int segments = curveSegments(c, pixel);
    const double abx = c.b.x() - c.a.x(), aby = c.b.y() - c.a.y();
    const double ab2 = abx * abx + aby * aby;
    const double half = width / 2;
    const double inner = std::max(half - pixel / 2, 0.0);
    const double outer = half + pixel / 2;
    // Lines thinner than a pixel fade instead of thinning further.
    const float thin = float(std::min(width / pixel, 1.0));
    // A solid stroke (every batched one) has one colour whatever the
    // projection: its inner vertices' bytes are worked out once.
    const bool solid = from.r == to.r && from.g == to.g && from.b == to.b && from.a == to.a;
    const EdgeVertex solidInner{
        0, 0, byteOf(from.r * thin), byteOf(from.g * thin), byteOf(from.b * thin), byteOf(from.a * thin)};
    const auto base = std::uint32_t(out.edgeVertices.size());
    out.edgeVertices.resize(out.edgeVertices.size() + size_t(segments + 1) * 4);
    EdgeVertex* v = out.edgeVertices.data() + base;
    const double offsets[4] = {-outer, -inner, inner, outer};
    for (int k = 0; k <= segments; ++k) {
        const double t = double(k) / segments, u = 1 - t;
        const QPointF p = u * u * c.a + 2 * t * u * c.q + t * t * c.b;
        QPointF d = 2 * u * (c.q - c.a) + 2 * t * (c.b - c.q);
        // Screen coordinates: no overflow for hypot to guard against.
        double len = std::sqrt(d.x() * d.x() + d.y() * d.y());
        if (len < 1e-9) {
            d = c.b - c.a;
            len = std::sqrt(d.x() * d.x() + d.y() * d.y());
        }
        const QPointF normal = len < 1e-9 ? QPointF(0, 1) : QPointF(-d.y() / len, d.x() / len);
        for (int side = 0; side < 4; ++side, ++v) {
            const QPointF at = p + normal * offsets[side];
            v->x = float(at.x());
            v->y = float(at.y());
            if (side == 0 || side == 3) {
                // The fringe: no cover, every byte 0.
                v->r = v->g = v->b = v->a = 0;
            } else if (solid) {
                v->r = solidInner.r;
                v->g = solidInner.g;
                v->b = solidInner.b;
                v->a = solidInner.a;
            } else {
                const double proj = ab2 > 0 ? ((at.x() - c.a.x()) * abx + (at.y() - c.a.y()) * aby) / ab2 : 0;
                const Premul col = mix(from, to, float(std::clamp(proj, 0.0, 1.0)));
                v->r = byteOf(col.r * thin);
                v->g = byteOf(col.g * thin);
                v->b = byteOf(col.b * thin);
                v->a = byteOf(col.a * thin);
            }
        }
    }
    const size_t firstIndex = out.edgeIndices.size();
    out.edgeIndices.resize(firstIndex + size_t(segments) * 18);
    std::uint32_t* idx = out.edgeIndices.data() + firstIndex;
    for (int k = 0; k < segments; ++k) {
        const std::uint32_t s0 = base + std::uint32_t(k) * 4, s1 = s0 + 4;
        for (std::uint32_t band = 0; band < 3; ++band) {
            const std::uint32_t q0 = s0 + band, q1 = s0 + band + 1, q2 = s1 + band, q3 = s1 + band + 1;
            *idx++ = q0;
            *idx++ = q1;
            *idx++ = q2;
            *idx++ = q1;
            *idx++ = q3;
            *idx++ = q2;
        }
    }
}

void appendDiscs(const DisplayList& list, const std::vector<DiscOp>& ops, double pixel, std::vector<DiscVertex>& out) {
    for (const DiscOp& op : ops) {
        const Premul col = premultiplied(op.color);
        const float kind = op.kind == DiscKind::Flat ? 0.0f : op.kind == DiscKind::Shaded ? 1.0f : 2.0f;
        const float rim = op.kind == DiscKind::Rim ? float(op.rimWidth) : 0.0f;
        for (int k = op.first; k < op.first + op.count; ++k) {
            const Disc& d = list.discs[size_t(k)];
            const float e = float(d.r + rim / 2 + pixel);
            const float cx = float(d.c.x()), cy = float(d.c.y());
            for (const auto& [sx, sy] : {std::pair{-1.0f, -1.0f}, {1.0f, -1.0f}, {-1.0f, 1.0f}, {1.0f, 1.0f}})
                out.push_back({cx + sx * e, cy + sy * e, sx * e, sy * e, float(d.r), rim, kind, float(pixel), col.r,
                               col.g, col.b, col.a});
        }
    }
}

}  // namespace

int curveSegments(const Curve& c, double pixel) {
    // n equal steps of t put each straight piece of a quadratic at most
    // |a - 2q + b| / (4 n²) from the curve: enough pieces to keep that
    // under a fifth of a device pixel. A long, nearly straight edge needs
    // few; the colours run linearly along a->b either way.
    const double bx = c.a.x() - 2 * c.q.x() + c.b.x(), by = c.a.y() - 2 * c.q.y() + c.b.y();
    const double bend = std::hypot(bx, by);
    const double tolerance = 0.2 * std::max(pixel, 1e-3);
    if (!std::isfinite(bend)) return 2;
    return int(std::clamp(std::ceil(std::sqrt(bend / (4 * tolerance))), 2.0, 32.0));
}

void buildGeometry(const DisplayList& list, double devicePixelRatio, FrameGeometry& out) {
    const double pixel = 1 / std::max(devicePixelRatio, 0.25);
    out.edgeVertices.clear();
    out.edgeIndices.clear();
    out.particleVertices.clear();
    out.nodeVertices.clear();
    for (const StrokeOp& op : list.strokes) {
        const Premul from = premultiplied(op.from), to = premultiplied(op.to);
        for (int k = op.first; k < op.first + op.count; ++k)
            appendStroke(list.curves[size_t(k)], from, to, op.width, pixel, out);
    }
    appendDiscs(list, list.particleOps, pixel, out.particleVertices);
    appendDiscs(list, list.nodeOps, pixel, out.nodeVertices);
}

}  // namespace orvia::forcegraph
