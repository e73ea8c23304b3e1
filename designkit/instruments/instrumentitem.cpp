/*
 * Base painted item that reads colour scheme and contrast from the Environment found at
 * construction, or from the Appearance singleton when there is none, and repaints when they
 * change; it also writes accessibility text to the attached Accessible object for its subclasses.
 */
#include "instrumentitem.h"

#include "appearance.h"
#include "environment.h"

#include <QQmlContext>
#include <QQmlProperty>
#include <QQuickWindow>

namespace orvia {

InstrumentItem::InstrumentItem(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    // Looked up only here, so an item with no Environment at construction keeps using Appearance.
    m_environment = Environment::of(this);
    if (m_environment) {
        connect(m_environment, &Environment::valuesChanged, this, [this] {
            emit appearanceChanged();
            update();
        });
    }
    // Reduce-motion changes only notify; they do not schedule a repaint.
    connect(&Appearance::instance(), &Appearance::reduceMotionChanged, this, &InstrumentItem::appearanceChanged);
}

bool InstrumentItem::increasedContrast() const {
    return m_environment ? m_environment->colorSchemeContrast() == QLatin1String("increased")
                         : Appearance::instance().increasedContrast();
}

bool InstrumentItem::isDark() const {
    return m_environment ? m_environment->colorScheme() == QLatin1String("dark") : Appearance::instance().isDark();
}

bool InstrumentItem::reduceMotion() const { return Appearance::instance().reduceMotion(); }

double InstrumentItem::devicePixelRatio() const { return window() ? window()->effectiveDevicePixelRatio() : 1.0; }

void InstrumentItem::setAccessible(QAccessible::Role role, const QString& name, const QString& value) {
    if (!m_accessibleLookedUp) {
        // Set before the context test, so the lookup runs once even when it finds nothing.
        m_accessibleLookedUp = true;
        QQmlContext* context = qmlContext(this);
        if (!context || !context->isValid()) return;
        // Writing through the attached property's name makes the attached
        // object, a child of this item.
        QQmlProperty(this, QStringLiteral("Accessible.role"), context).write(int(role));
        for (QObject* child : children()) {
            if (child->inherits("QQuickAccessibleAttached")) {
                m_accessible = child;
                break;
            }
        }
    }
    if (!m_accessible) return;
    m_accessible->setProperty("role", int(role));
    m_accessible->setProperty("name", name);
    m_accessible->setProperty("description", value);
}

void InstrumentItem::itemChange(ItemChange change, const ItemChangeData& value) {
    QQuickPaintedItem::itemChange(change, value);
    // Painting depends on the window's pixel ratio through devicePixelRatio, so a new ratio or a
    // new window triggers a repaint.
    if (change == ItemDevicePixelRatioHasChanged || change == ItemSceneChange) update();
}

}  // namespace orvia
