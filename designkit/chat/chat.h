// The chat components' presets and rules for QML (`Chat`), and the glow
// border of the full composer bar.
#pragma once

#include "chatstyles.h"
#include "composerrules.h"

#include <QObject>
#include <QQuickPaintedItem>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace orvia {

class Chat : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(orvia::ChatBubbleStyle agent READ agent CONSTANT FINAL)
    Q_PROPERTY(orvia::ChatBubbleStyle agentPhone READ agentPhone CONSTANT FINAL)
    Q_PROPERTY(orvia::ChatBubbleStyle pellowDesktop READ pellowDesktop CONSTANT FINAL)
    Q_PROPERTY(orvia::ChatBubbleStyle pellowMobile READ pellowMobile CONSTANT FINAL)
    Q_PROPERTY(orvia::ChatComposerStyle pellow READ pellow CONSTANT FINAL)
    Q_PROPERTY(orvia::ChatComposerStyle pellowMobileComposer READ pellowMobileComposer CONSTANT FINAL)
    // A style built with no knob changed: `pellow` without improve and persona.
    Q_PROPERTY(orvia::ChatComposerStyle defaultComposer READ defaultComposer CONSTANT FINAL)

public:
    explicit Chat(QObject* parent = nullptr) : QObject(parent) {}

    static ChatBubbleStyle agent() { return ChatBubbleStyle::agent(); }
    static ChatBubbleStyle agentPhone() { return ChatBubbleStyle::agentPhone(); }
    static ChatBubbleStyle pellowDesktop() { return ChatBubbleStyle::pellowDesktop(); }
    static ChatBubbleStyle pellowMobile() { return ChatBubbleStyle::pellowMobile(); }
    static ChatComposerStyle pellow() { return ChatComposerStyle::pellow(); }
    static ChatComposerStyle pellowMobileComposer() { return ChatComposerStyle::pellowMobile(); }
    static ChatComposerStyle defaultComposer() { return {}; }

    // The sample bubble style of the catalogue's bubble pair: the desktop
    // IDE row with radius 16, a filled user turn and no divider.
    Q_INVOKABLE static orvia::ChatBubbleStyle sampleBubbleStyle();
    // The states demo's composer: `pellow` without cost row, improve and
    // persona; `second` gives the styles demo's other model with effort.
    Q_INVOKABLE static orvia::ChatComposerStyle demoComposerStyle(bool second = false);
    // The four presets with their names, for the preset grid.
    Q_INVOKABLE static QVariantList presetPairs();

    Q_INVOKABLE static orvia::StyleColor named(const QString& name) { return StyleColor::named(name); }
    Q_INVOKABLE static QColor resolve(const orvia::StyleColor& color, bool dark, const QColor& primary,
                                      const QColor& secondary, const QColor& accent) {
        return color.resolved(dark, primary, secondary, accent);
    }
    Q_INVOKABLE static QString roleName(orvia::ChatRoles::ChatRole role) { return chat::rawValue(role); }
    // "You" for the user, the style's assistant name otherwise.
    Q_INVOKABLE static QString speaker(orvia::ChatRoles::ChatRole role, const orvia::ChatBubbleStyle& style);

    Q_INVOKABLE static bool canSend(const QString& draft) { return composer::canSend(draft); }
    Q_INVOKABLE static orvia::ComposerControlSets::ComposerControls controls(bool streaming, bool hasSteer) {
        return composer::controls(streaming, hasSteer);
    }
    Q_INVOKABLE static orvia::ComposerActions::ComposerAction submitAction(const QString& draft, bool streaming,
                                                                           bool hasSteer) {
        return composer::submit(draft, streaming, hasSteer);
    }
    Q_INVOKABLE static int firstFitting(const QList<double>& widths, double available) {
        return composer::firstFitting(widths, available);
    }
    Q_INVOKABLE static orvia::PillForms::PillForm pillForm(bool hasMenu, bool hasTap) {
        return composer::pillForm(hasMenu, hasTap);
    }
};

// A rounded rectangle stroked inside its edge with a linear gradient from
// the top-leading to the bottom-trailing corner (a scene-graph shape cannot
// stroke with a gradient).
class GradientBorder : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    // Default 18.
    Q_PROPERTY(double radius READ radius WRITE setRadius NOTIFY changed FINAL)
    // Default 1.
    Q_PROPERTY(double lineWidth READ lineWidth WRITE setLineWidth NOTIFY changed FINAL)
    // Default transparent.
    Q_PROPERTY(QColor startColor READ startColor WRITE setStartColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor endColor READ endColor WRITE setEndColor NOTIFY changed FINAL)

public:
    explicit GradientBorder(QQuickItem* parent = nullptr);
    void paint(QPainter* painter) override;

    double radius() const { return m_radius; }
    void setRadius(double r);
    double lineWidth() const { return m_lineWidth; }
    void setLineWidth(double w);
    QColor startColor() const { return m_start; }
    void setStartColor(const QColor& c);
    QColor endColor() const { return m_end; }
    void setEndColor(const QColor& c);

signals:
    void changed();

private:
    double m_radius = 18;
    double m_lineWidth = 1;
    QColor m_start = Qt::transparent;
    QColor m_end = Qt::transparent;
};

}  // namespace orvia
