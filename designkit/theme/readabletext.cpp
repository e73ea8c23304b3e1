// Text levels through the environment: readers resolve their level at their
// own item, the readable-text writer puts its levels into its item's values.
#include "readabletext.h"

#include "environment.h"

#include <QtQml/qqml.h>

namespace orvia {

ForegroundStyle::ForegroundStyle(QObject* target) : QObject(target), m_environment(Environment::of(target)) {
    if (m_environment) connect(m_environment, &Environment::valuesChanged, this, &ForegroundStyle::changed);
}

ForegroundStyle* ForegroundStyle::qmlAttachedProperties(QObject* target) { return new ForegroundStyle(target); }

bool ForegroundStyle::isDark() const { return m_environment && m_environment->colorScheme() == QLatin1String("dark"); }

QColor ForegroundStyle::level(const char* key, SystemColor fallback) const {
    // Readable levels are light-scheme levels: a part of the tree drawn dark
    // below a light writer (a dark preview tile, a dark card) keeps the dark
    // platform levels, or its small print turns dark on dark.
    if (m_environment && !isDark()) {
        const QVariant written = m_environment->value(QString::fromLatin1(key));
        if (written.metaType() == QMetaType::fromType<QColor>()) return written.value<QColor>();
    }
    return systemColor(fallback, isDark());
}

QColor ForegroundStyle::primary() const { return systemColor(SystemColor::TextPrimary, isDark()); }
QColor ForegroundStyle::secondary() const { return level(secondaryKey, SystemColor::TextSecondary); }
QColor ForegroundStyle::tertiary() const { return level(tertiaryKey, SystemColor::TextTertiary); }

ReadableText::ReadableText(QObject* target) : QObject(target), m_environment(Environment::of(target)) {
    // The rule follows the colour scheme at this item.
    if (m_environment) connect(m_environment, &Environment::valuesChanged, this, &ReadableText::update);
}

ReadableText* ReadableText::qmlAttachedProperties(QObject* target) { return new ReadableText(target); }

ReadableText* ReadableText::of(QObject* target) {
    return qobject_cast<ReadableText*>(qmlAttachedPropertiesObject<ReadableText>(target, true));
}

void ReadableText::setEnabled(bool on) {
    if (on == m_enabled) return;
    m_enabled = on;
    emit enabledChanged();
    update();
}

void ReadableText::setLevels(const ReadableTextLevels& levels) {
    if (levels == m_levels) return;
    m_levels = levels;
    emit levelsChanged();
    update();
}

void ReadableText::update() {
    if (!m_environment) return;
    const QString secondary = QString::fromLatin1(ForegroundStyle::secondaryKey);
    const QString tertiary = QString::fromLatin1(ForegroundStyle::tertiaryKey);
    // Writing a level does not change the scheme, so this settles at once.
    if (m_enabled && m_environment->colorScheme() != QLatin1String("dark")) {
        m_environment->write(secondary, m_levels.secondary);
        m_environment->write(tertiary, m_levels.tertiary);
        m_wrote = true;
    } else if (m_wrote) {
        // Only take back what this rule wrote.
        m_wrote = false;
        m_environment->unwrite(secondary);
        m_environment->unwrite(tertiary);
    }
}

}  // namespace orvia
