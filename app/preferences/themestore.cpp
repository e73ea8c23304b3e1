/*
 * Maps each accent theme to its raw name, display name and colours through one table, and keeps
 * the user's choice in the "accentTheme" setting. The process-wide ThemeStore reads that setting
 * once at construction and writes it back on each setAccent, notifying QML only on a real change.
 * requestedColorScheme turns the two stored numbers into the scheme a window asks for.
 */
#include "themestore.h"

#include "platformcolors.h"
#include "userdefaults.h"

#include <QVariantMap>

namespace kelvaro::app {
namespace {

const QString kAccentKey = QStringLiteral("accentTheme");

struct ThemeRow {
    AccentTheme theme;
    const char* raw;
    quint32 dark;
    quint32 light;
};

// Rows must stay in the enum's order, because rowOf indexes the table by the enum value; the
// system row's colours are never read, since accentThemeColor asks the platform for that theme.
constexpr ThemeRow kRows[] = {
    {AccentTheme::mint, "mint", 0x22D3A7, 0x0E8A6C},
    {AccentTheme::indigo, "indigo", 0x6366F1, 0x4338CA},
    {AccentTheme::blue, "blue", 0x3B82F6, 0x1D4ED8},
    {AccentTheme::purple, "purple", 0xA855F7, 0x7E22CE},
    {AccentTheme::teal, "teal", 0x14B8A6, 0x0F766E},
    {AccentTheme::green, "green", 0x22C55E, 0x15803D},
    {AccentTheme::amber, "amber", 0xF59E0B, 0xB45309},
    {AccentTheme::rose, "rose", 0xF43F5E, 0xBE123C},
    {AccentTheme::system, "system", 0, 0},
};

// Precondition: theme is one of the nine enumerators, so its value is a valid row index.
const ThemeRow& rowOf(AccentTheme theme) { return kRows[static_cast<int>(theme)]; }

}  // namespace

QString accentThemeRaw(AccentTheme theme) { return QString::fromLatin1(rowOf(theme).raw); }

std::optional<AccentTheme> accentThemeFromRaw(const QString& raw) {
    // A linear search over the nine rows; the match is case-sensitive, so "Mint" gives nothing.
    for (const ThemeRow& r : kRows)
        if (raw == QLatin1String(r.raw)) return r.theme;
    return std::nullopt;
}

QString accentThemeName(AccentTheme theme) {
    const QString raw = accentThemeRaw(theme);
    // Capitalises only the first letter: "indigo" becomes "I" plus "ndigo", giving "Indigo".
    return raw.left(1).toUpper() + raw.mid(1);
}

QColor accentThemeColor(AccentTheme theme, bool dark) {
    if (theme == AccentTheme::system) return orvia::systemColor(orvia::SystemColor::Accent, dark);
    const ThemeRow& r = rowOf(theme);
    return orvia::PlatformColors::rgb(dark ? r.dark : r.light);
}

QString requestedColorScheme(int storedColorScheme, int storedSurface) {
    // The instrument surface overrides the stored scheme, so (1, 2) gives "dark", not "light".
    if (storedSurface == 2) return QStringLiteral("dark");
    if (storedColorScheme == 1) return QStringLiteral("light");
    if (storedColorScheme == 2) return QStringLiteral("dark");
    return QString();
}

ThemeStore& ThemeStore::shared() {
    // Created on first use with no parent and never deleted, so it lasts for the whole process.
    static ThemeStore* instance = new ThemeStore(nullptr);
    return *instance;
}

ThemeStore::ThemeStore(QObject* parent) : QObject(parent) {
    const QVariant stored = orvia::UserDefaults::standard().value(kAccentKey);
    // A value that is not a string leaves the mint default; a string that matches no raw name also
    // falls back to mint.
    if (stored.metaType().id() == QMetaType::QString)
        m_accent = accentThemeFromRaw(stored.toString()).value_or(AccentTheme::mint);
}

void ThemeStore::setAccent(AccentTheme accent) {
    // The comparison has to happen before m_accent is overwritten.
    const bool changed = accent != m_accent;
    m_accent = accent;
    // The setting is written even when the accent is unchanged.
    orvia::UserDefaults::standard().setValue(kAccentKey, accentThemeRaw(accent));
    if (changed) emit accentChanged();
}

QVariantList ThemeStore::themes() {
    QVariantList out;
    // kAllAccentThemes gives the pickers the same order as the enum.
    for (const AccentTheme t : kAllAccentThemes)
        out << QVariantMap{{QStringLiteral("value"), QVariant::fromValue(t)},
                           {QStringLiteral("raw"), accentThemeRaw(t)},
                           {QStringLiteral("name"), accentThemeName(t)}};
    return out;
}

}  // namespace kelvaro::app
