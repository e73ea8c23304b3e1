#include "readoutface.h"

#include "dotgrid.h"
#include "glowlayer.h"
#include "instrumentmath.h"
#include "instrumenttokens.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace orvia {

using namespace instruments;

ReadoutFace::ReadoutFace(QQuickItem* parent) : InstrumentItem(parent), m_tint(InstrumentColors::green()) {
    updateImplicitSize();
}

void ReadoutFace::setLabel(const QString& t) {
    if (t == m_label) return;
    m_label = t;
    emit textChanged();
    updateImplicitSize();
    update();
}

void ReadoutFace::setValue(const QString& t) {
    if (t == m_value) return;
    m_value = t;
    emit textChanged();
    updateImplicitSize();
    update();
}

void ReadoutFace::setTint(const QColor& c) {
    if (c == m_tint) return;
    m_tint = c;
    emit tintChanged();
    update();
}

void ReadoutFace::setSize(double s) {
    if (s == m_size) return;
    m_size = s;
    emit sizeChanged();
    updateImplicitSize();
    update();
}

double ReadoutFace::safeSize() const { return std::isfinite(m_size) ? std::clamp(m_size, 1.0, 400.0) : 22.0; }

double ReadoutFace::dotPitch() const { return std::max(safeSize() / 11.0, 1.6); }

QString ReadoutFace::labelGhost() const { return ghostText(m_label.toUpper()); }

QString ReadoutFace::valueGhost() const { return ghostText(m_value.toUpper()); }

QFont ReadoutFace::face() const {
    QFont f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    f.setStyleHint(QFont::Monospace);
    f.setPixelSize(std::max(1, int(std::lround(safeSize()))));
    f.setWeight(QFont::Black);
    return f;
}

void ReadoutFace::updateImplicitSize() {
    const QFontMetricsF fm(face());
    const double lw = fm.horizontalAdvance(m_label.toUpper());
    const double vw = fm.horizontalAdvance(m_value.toUpper());
    setImplicitWidth(std::ceil(lw + spacing() + vw + 2 * horizontalPadding()));
    setImplicitHeight(std::ceil(fm.height() + 2 * verticalPadding()));
}

void ReadoutFace::paintSegment(QPainter& painter, const QString& text, const QPointF& origin) {
    if (text.isEmpty()) return;
    const QFont f = face();
    const QFontMetricsF fm(f);
    const QString upper = text.toUpper();
    const QRectF seg(
        origin, QSizeF(std::max(fm.horizontalAdvance(upper), fm.horizontalAdvance(ghostText(upper))), fm.height()));
    const double dpr = devicePixelRatio();
    QImage layer = makeLayer(seg, dpr);
    if (layer.isNull()) return;
    {
        QPainter p(&layer);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.scale(dpr, dpr);
        p.setFont(f);
        QColor ghost = m_tint;
        ghost.setAlphaF(float(ghostOpacity()));
        p.setPen(ghost);
        p.drawText(QPointF(0, fm.ascent()), ghostText(upper));
        p.setPen(m_tint);
        p.drawText(QPointF(0, fm.ascent()), upper);
        // Only the dots show the text.
        p.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        p.fillPath(dotGridPath(seg.size(), dotPitch()), Qt::white);
    }
    if (!increasedContrast()) {
        // The neon glow: the lit shape in the tint, three halos wide to
        // narrow.
        QImage tinted = layer;
        {
            QPainter p(&tinted);
            p.setCompositionMode(QPainter::CompositionMode_SourceIn);
            p.fillRect(tinted.rect(), m_tint);
        }
        paintNeonHalos(painter, seg, dpr, 0.6, [&](QPainter& p) { p.drawImage(seg, tinted); });
    }
    painter.drawImage(seg, layer);
}

void ReadoutFace::paint(QPainter* painter) {
    painter->setRenderHint(QPainter::Antialiasing);
    const QRectF plate(0, 0, width(), height());
    QPainterPath shape;
    shape.addRoundedRect(plate, 5, 5);
    painter->fillPath(shape, QColor::fromRgbF(0, 0, 0, 0.82f));
    painter->save();
    painter->setClipPath(shape);
    const QFontMetricsF fm(face());
    const double y = (height() - fm.height()) / 2;
    paintSegment(*painter, m_label, QPointF(horizontalPadding(), y));
    const double vw = fm.horizontalAdvance(m_value.toUpper());
    paintSegment(*painter, m_value, QPointF(std::max(horizontalPadding(), width() - horizontalPadding() - vw), y));
    painter->restore();
    QColor rim = m_tint;
    rim.setAlphaF(float(rimOpacity()));
    painter->setPen(QPen(rim, 1));
    painter->setBrush(Qt::NoBrush);
    painter->drawRoundedRect(plate.adjusted(0.5, 0.5, -0.5, -0.5), 4.5, 4.5);
}

}  // namespace orvia
