// The chat singleton's sample looks and the gradient border.
#include "chat.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QVariantMap>

namespace orvia {

ChatBubbleStyle Chat::sampleBubbleStyle() {
    ChatBubbleStyle s = ChatBubbleStyle::pellowDesktop();
    s.cornerRadius = 16;
    s.userPlain = false;
    s.assistantDivider = false;
    return s;
}

ChatComposerStyle Chat::demoComposerStyle(bool second) {
    ChatComposerStyle s;
    s.showCostRow = false;
    if (second) {
        s.modelLabel = QStringLiteral("Vega 3.2 (L)");
        s.showEffort = true;
        s.effortLabel = QStringLiteral("max");
    }
    return s;
}

QVariantList Chat::presetPairs() {
    const auto pair = [](const char* name, const ChatBubbleStyle& style) {
        return QVariantMap{{QStringLiteral("name"), QString::fromUtf8(name)},
                           {QStringLiteral("style"), QVariant::fromValue(style)}};
    };
    return {pair(".agent", ChatBubbleStyle::agent()), pair(".agentPhone", ChatBubbleStyle::agentPhone()),
            pair(".pellowDesktop", ChatBubbleStyle::pellowDesktop()),
            pair(".pellowMobile", ChatBubbleStyle::pellowMobile())};
}

QString Chat::speaker(ChatRole role, const ChatBubbleStyle& style) {
    return role == ChatRole::User ? tr("You") : style.assistantName;
}

GradientBorder::GradientBorder(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    connect(this, &GradientBorder::changed, this, [this] { update(); });
}

void GradientBorder::setRadius(double r) {
    if (qFuzzyCompare(m_radius, r)) return;
    m_radius = r;
    emit changed();
}

void GradientBorder::setLineWidth(double w) {
    if (qFuzzyCompare(m_lineWidth, w)) return;
    m_lineWidth = w;
    emit changed();
}

void GradientBorder::setStartColor(const QColor& c) {
    if (m_start == c) return;
    m_start = c;
    emit changed();
}

void GradientBorder::setEndColor(const QColor& c) {
    if (m_end == c) return;
    m_end = c;
    emit changed();
}

void GradientBorder::paint(QPainter* painter) {
    const double half = m_lineWidth / 2;
    const QRectF box = QRectF(0, 0, width(), height()).adjusted(half, half, -half, -half);
    if (box.width() <= 0 || box.height() <= 0) return;
    QLinearGradient gradient(QPointF(0, 0), QPointF(width(), height()));
    gradient.setColorAt(0, m_start);
    gradient.setColorAt(1, m_end);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(QBrush(gradient), m_lineWidth));
    painter->setBrush(Qt::NoBrush);
    const double r = std::max(0.0, m_radius - half);
    painter->drawRoundedRect(box, r, r);
}

}  // namespace orvia
