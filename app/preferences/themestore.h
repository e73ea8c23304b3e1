// The application's accent colour: the nine accent themes, the one store of
// the user's choice ("accentTheme"), and the colour-scheme choice
// ("colorScheme") with the scheme a window asks for.
#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>

#include <array>
#include <optional>

class QQmlEngine;
class QJSEngine;

namespace kelvaro::app {

namespace AccentThemes {
Q_NAMESPACE
QML_NAMED_ELEMENT(AccentTheme)
enum class AccentTheme { mint, indigo, blue, purple, teal, green, amber, rose, system };
Q_ENUM_NS(AccentTheme)
}  // namespace AccentThemes
using AccentThemes::AccentTheme;

inline constexpr std::array<AccentTheme, 9> kAllAccentThemes = {
    AccentTheme::mint,  AccentTheme::indigo, AccentTheme::blue, AccentTheme::purple, AccentTheme::teal,
    AccentTheme::green, AccentTheme::amber,  AccentTheme::rose, AccentTheme::system};

QString accentThemeRaw(AccentTheme theme);
// Exact, case-sensitive match of the raw value.
std::optional<AccentTheme> accentThemeFromRaw(const QString& raw);
// "Mint", "Indigo", … "System".
QString accentThemeName(AccentTheme theme);
// The theme's colour in a dark or a light appearance; `system` is the
// desktop's accent colour.
QColor accentThemeColor(AccentTheme theme, bool dark);

namespace ColorSchemePreferences {
Q_NAMESPACE
QML_NAMED_ELEMENT(ColorSchemePreference)
enum class ColorSchemePreference { system = 0, light = 1, dark = 2 };
Q_ENUM_NS(ColorSchemePreference)
}  // namespace ColorSchemePreferences
using ColorSchemePreferences::ColorSchemePreference;

// The scheme a window asks for from the stored "colorScheme" and "surface":
// "dark" on the instrument surface (2), else "light" for 1, "dark" for 2 and
// "" (follow the desktop) for 0 or any other number.
QString requestedColorScheme(int storedColorScheme, int storedSurface);

// The one accent store of the process (`ThemeStore::shared()`, the QML
// singleton `ThemeStore`). QML draws with `lightColor` or `darkColor` by its
// own scheme, so a change of either the accent or the scheme recolours it.
class ThemeStore : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(kelvaro::app::AccentThemes::AccentTheme accent READ accent WRITE setAccent NOTIFY accentChanged FINAL)
    Q_PROPERTY(QString name READ name NOTIFY accentChanged FINAL)
    Q_PROPERTY(QColor lightColor READ lightColor NOTIFY accentChanged FINAL)
    Q_PROPERTY(QColor darkColor READ darkColor NOTIFY accentChanged FINAL)

public:
    static ThemeStore& shared();
    // The QML engine's instance: shared() (defined with the QML module).
    static ThemeStore* create(QQmlEngine*, QJSEngine*);

    // Reads "accentTheme": mint when absent or no raw value exactly.
    explicit ThemeStore(QObject* parent);

    AccentTheme accent() const { return m_accent; }
    // Writes "accentTheme" on every assignment; notifies only on a change.
    void setAccent(AccentTheme accent);
    QString name() const { return accentThemeName(m_accent); }
    QColor lightColor() const { return accentThemeColor(m_accent, false); }
    QColor darkColor() const { return accentThemeColor(m_accent, true); }
    Q_INVOKABLE QColor color(bool dark) const { return accentThemeColor(m_accent, dark); }

    // Every theme in order, as {value, raw, name} for pickers.
    Q_INVOKABLE static QVariantList themes();

signals:
    void accentChanged();

private:
    AccentTheme m_accent = AccentTheme::mint;
};

}  // namespace kelvaro::app
