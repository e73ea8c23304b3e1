#include "logoshape.h"

#include <algorithm>

namespace kelvaro::app {

const QList<QPointF>& logoVertices() {
    // A stem on the left and a chevron on its right whose upper arm ends in a
    // point: bold enough to read at 22 points. The K spans 0.4 of the side
    // each way from the centre, so the mark's back copy, moved by a tenth of
    // the side, still ends at the edge of its square.
    static const QList<QPointF> vertices = {
        {292, 272},  // stem, top left
        {412, 272},  // stem, top right
        {412, 448},  // where the upper arm leaves the stem
        {716, 272},  // tip of the upper arm
        {540, 512},  // inner corner between the arms
        {732, 752},  // lower leg, bottom right
        {596, 752},  // lower leg, bottom left
        {412, 584},  // where the lower leg leaves the stem
        {412, 752},  // stem, bottom right
        {292, 752},  // stem, bottom left
    };
    return vertices;
}

QList<QPointF> logoPolygon(const QRectF& rect) {
    const double s = std::min(rect.width(), rect.height()) * 0.8 / 480.0;
    const QPointF mid = rect.center();
    QList<QPointF> out;
    out.reserve(logoVertices().size());
    for (const QPointF& v : logoVertices()) out << QPointF(mid.x() + s * (v.x() - 512), mid.y() + s * (v.y() - 512));
    return out;
}

QVariantList LogoShape::points(double width, double height) {
    QVariantList out;
    const QList<QPointF> polygon = logoPolygon(QRectF(0, 0, width, height));
    for (const QPointF& p : polygon) out << p;
    if (!polygon.isEmpty()) out << polygon.first();
    return out;
}

}  // namespace kelvaro::app
