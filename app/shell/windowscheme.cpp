#include "windowscheme.h"

#include "appearance.h"
#include "settingsviewmodel.h"
#include "userdefaults.h"

namespace kelvaro::app {

std::optional<QString> preferredScheme(qint64 surface, qint64 colorScheme) {
    if (surface == 2) return QStringLiteral("dark");
    if (colorScheme == 1) return QStringLiteral("light");
    if (colorScheme == 2) return QStringLiteral("dark");
    return std::nullopt;
}

QString mainWindowScheme(qint64 surface, qint64 colorScheme) {
    return preferredScheme(surface, colorScheme).value_or(QStringLiteral("dark"));
}

QString settingsWindowScheme(qint64 surface, qint64 colorScheme, const QString& systemScheme) {
    return preferredScheme(surface, colorScheme).value_or(systemScheme);
}

int effectiveSurface(qint64 stored) { return stored == 1 || stored == 2 ? int(stored) : 0; }

namespace {
qint64 storedSurface() { return storedInt(QStringLiteral("surface"), 0); }
qint64 storedColorScheme() { return storedInt(QStringLiteral("colorScheme"), 0); }
}  // namespace

WindowScheme::WindowScheme(QObject* parent) : QObject(parent) {
    connect(&orvia::UserDefaults::standard(), &orvia::UserDefaults::valueChanged, this, [this](const QString& key) {
        if (key == QLatin1String("surface") || key == QLatin1String("colorScheme")) emit changed();
    });
    connect(&orvia::Appearance::instance(), &orvia::Appearance::colorSchemeChanged, this, &WindowScheme::changed);
}

int WindowScheme::surface() const { return effectiveSurface(storedSurface()); }

QString WindowScheme::mainScheme() const { return mainWindowScheme(storedSurface(), storedColorScheme()); }

QString WindowScheme::settingsScheme() const {
    return settingsWindowScheme(storedSurface(), storedColorScheme(), orvia::Appearance::instance().systemScheme());
}

}  // namespace kelvaro::app
