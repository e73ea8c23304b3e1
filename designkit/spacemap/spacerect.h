// Points, sizes and a half-open rectangle for the space map's geometry.
// `Rect` counts its left and top edges as inside and its right and bottom
// edges as outside, and an inset that leaves no room gives the null
// rectangle (which contains nothing and equals only itself).
#pragma once

#include <algorithm>
#include <cmath>

namespace orvia::spacemap {

struct Point {
    double x = 0;
    double y = 0;
    bool operator==(const Point&) const = default;
};

struct Size {
    double width = 0;
    double height = 0;
    bool operator==(const Size&) const = default;
};

class Rect {
public:
    constexpr Rect() = default;
    constexpr Rect(double x, double y, double width, double height) : m_x(x), m_y(y), m_w(width), m_h(height) {}

    static constexpr Rect null() {
        Rect r;
        r.m_null = true;
        return r;
    }

    constexpr bool isNull() const { return m_null; }
    // Null, or without area.
    constexpr bool isEmpty() const { return m_null || !(m_w > 0) || !(m_h > 0); }
    constexpr double x() const { return m_x; }
    constexpr double y() const { return m_y; }
    constexpr double width() const { return m_w; }
    constexpr double height() const { return m_h; }
    constexpr double minX() const { return m_x; }
    constexpr double minY() const { return m_y; }
    constexpr double maxX() const { return m_x + m_w; }
    constexpr double maxY() const { return m_y + m_h; }

    // Inset by dx on the left and right and dy at the top and bottom; the
    // null rectangle when that leaves a negative width or height.
    constexpr Rect insetBy(double dx, double dy) const {
        if (m_null) return null();
        const double w = m_w - 2 * dx;
        const double h = m_h - 2 * dy;
        if (!(w >= 0) || !(h >= 0)) return null();
        return Rect(m_x + dx, m_y + dy, w, h);
    }

    // Half-open: the right and bottom edges are outside.
    constexpr bool contains(Point p) const {
        if (isEmpty()) return false;
        return p.x >= m_x && p.x < m_x + m_w && p.y >= m_y && p.y < m_y + m_h;
    }

    constexpr bool operator==(const Rect& o) const {
        if (m_null || o.m_null) return m_null == o.m_null;
        return m_x == o.m_x && m_y == o.m_y && m_w == o.m_w && m_h == o.m_h;
    }

private:
    double m_x = 0;
    double m_y = 0;
    double m_w = 0;
    double m_h = 0;
    bool m_null = false;
};

}  // namespace orvia::spacemap
