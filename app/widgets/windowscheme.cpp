/*
 * Works out the window scheme and surface from the two stored settings and the desktop's scheme,
 * reading the settings afresh on each property read; changed fires when either setting or the
 * desktop scheme changes.
 */
#include "windowscheme.h"

#include "appearance.h"
#include "storedvalues.h"
#include "surfacestyle.h"
#include "themestore.h"
#include "userdefaults.h"

#include <climits>

namespace kelvaro::app {

std::optional<QString> preferredScheme(qint64 surface, qint64 colorScheme) {
    // Out-of-range numbers name no scheme.
    const auto narrow = [](qint64 v) { return v < INT_MIN || v > INT_MAX ? 0 : int(v); };
    const QString scheme = requestedColorScheme(narrow(colorScheme), narrow(surface));
    // An empty answer from requestedColorScheme means follow the desktop, returned as nullopt.
    if (scheme.isEmpty()) return std::nullopt;
    return scheme;
}

QString windowScheme(qint64 surface, qint64 colorScheme, const QString& systemScheme) {
    return preferredScheme(surface, colorScheme).value_or(systemScheme);
}

int effectiveSurface(qint64 stored) { return int(surfaceStyleForStored(stored)); }

namespace {
qint64 storedSurface() { return storedInt(QStringLiteral("surface"), 0); }
qint64 storedColorScheme() { return storedInt(QStringLiteral("colorScheme"), 0); }
}  // namespace

WindowScheme::WindowScheme(QObject* parent) : QObject(parent) {
    connect(&orvia::UserDefaults::standard(), &orvia::UserDefaults::valueChanged, this, [this](const QString& key) {
        // Only the two keys this class reads trigger changed; other settings are ignored.
        if (key == QLatin1String("surface") || key == QLatin1String("colorScheme")) emit changed();
    });
    connect(&orvia::Appearance::instance(), &orvia::Appearance::colorSchemeChanged, this, &WindowScheme::changed);
}

int WindowScheme::surface() const { return effectiveSurface(storedSurface()); }

QString WindowScheme::scheme() const {
    return windowScheme(storedSurface(), storedColorScheme(), orvia::Appearance::instance().systemScheme());
}

}  // namespace kelvaro::app
