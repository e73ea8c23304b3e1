// AppTheme start-up: load every setting, restore or migrate the current look,
// load or seed the profiles, merge the glass-era built-ins once, seed the
// per-appearance accents, and the two persistence steps.
#include "apptheme.h"

#include <QUuid>

#include "userdefaults.h"

namespace orvia {

namespace {

QString key(const char* k) { return QString::fromLatin1(k); }

// The numeric read of a stored value: a number gives itself (a Boolean 1 or
// 0), a text that spells a number gives that number, anything else 0.
double readDouble(const QVariant& v) {
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::LongLong:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::ULongLong: return v.toDouble();
    case QMetaType::Bool: return v.toBool() ? 1 : 0;
    case QMetaType::QString: {
        bool ok = false;
        const double d = v.toString().trimmed().toDouble(&ok);
        return ok ? d : 0;
    }
    default: return 0;
    }
}

std::optional<QString> readText(const QVariant& v) {
    if (v.typeId() != QMetaType::QString) return std::nullopt;
    return v.toString();
}

std::optional<QByteArray> readData(const QVariant& v) {
    if (v.typeId() != QMetaType::QByteArray) return std::nullopt;
    return v.toByteArray();
}

// A Boolean read: a stored Boolean, or a non-zero number; absent is false.
bool readFlag(const QVariant& v) {
    if (v.typeId() == QMetaType::Bool) return v.toBool();
    if (v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::Double) return v.toDouble() != 0;
    return false;
}

template <class E>
E readEnum(const UserDefaults& defaults, const char* k, E fallback) {
    const auto text = readText(defaults.value(key(k)));
    if (!text) return fallback;
    return fromRawValue<E>(*text).value_or(fallback);
}

double readNumberOr(const UserDefaults& defaults, const char* k, double fallback) {
    const QString name = key(k);
    return defaults.contains(name) ? readDouble(defaults.value(name)) : fallback;
}

}  // namespace

void AppTheme::load() {
    loadSettings();
    loadCurrentLook();
    loadProfiles();
    seedAccents();
}

// Step 1: each stored setting from its own key, in declaration order. Plain
// assignments: nothing is written back and nobody is notified.
void AppTheme::loadSettings() {
    const UserDefaults& d = m_defaults;
    m_appearance = readEnum(d, "theme.appearance", AppearanceMode::System);
    m_surfaceStyle = readEnum(d, "theme.surfaceStyle", SurfaceStyle::Standard);
    m_textSize = readEnum(d, "theme.textSize", AppTextSize::Standard);
    m_surfaceOpacity = readNumberOr(d, "theme.surfaceOpacity", 0.3);
    m_scaleBase = readNumberOr(d, "theme.scaleBase", ThemeScale::defaultBase);
    m_scaleRatio = readNumberOr(d, "theme.scaleRatio", ThemeScale::defaultRatio);
    m_buttonKind = readText(d.value(key("theme.buttonKind"))).value_or(QStringLiteral("glass"));
    m_buttonSize = readText(d.value(key("theme.buttonSize"))).value_or(QStringLiteral("medium"));
    m_buttonRadius = readNumberOr(d, "theme.buttonRadius", 0);
    m_accentColor = readEnum(d, "theme.accentColor", AppAccentColor::System);
    m_accentLight = loadAccentChoice(d, key(accentLightKey)).value_or(AccentChoice::fromPreset(AppAccentColor::System));
    m_accentDark = loadAccentChoice(d, key(accentDarkKey)).value_or(AccentChoice::fromPreset(AppAccentColor::System));
    m_glassVariant = readEnum(d, glassVariantKey, OrviaGlassVariant::Regular);
    m_glassTintHex = readText(d.value(key(glassTintKey)));
    m_glassTintStrength = readDouble(d.value(key(glassTintStrengthKey)));
    if (m_glassTintStrength == 0) m_glassTintStrength = 0.35;
    m_composerTintHex = readText(d.value(key(composerTintHexKey)));
    if (m_composerTintHex && m_composerTintHex->isEmpty()) m_composerTintHex.reset();
    m_composerTintStrength = readNumberOr(d, composerTintOpacityKey, 0.18);
    m_wallpaperKind = readEnum(d, "theme.wallpaper.kind", WallpaperKind::None);
    m_wallpaperGradient = readEnum(d, "theme.wallpaper.gradient", WallpaperGradient::Aurora);
    m_wallpaperPath = readText(d.value(key("theme.wallpaper.path")));
    m_wallpaperDim = readDouble(d.value(key("theme.wallpaper.dim")));
    m_wallpaperFill = readEnum(d, "theme.wallpaper.fill", WallpaperFill::Fill);
    m_wallpaperFolder = readText(d.value(key("theme.wallpaper.folder")));
    const double interval = readDouble(d.value(key("theme.wallpaper.interval")));
    m_wallpaperInterval = interval >= 30 ? interval : 900;
    const QVariant shuffle = d.value(key("theme.wallpaper.shuffle"));
    m_wallpaperShuffle = shuffle.typeId() == QMetaType::Bool ? shuffle.toBool() : true;
    m_successHex = readText(d.value(key("theme.role.success")));
    m_warningHex = readText(d.value(key("theme.role.warning")));
    m_dangerHex = readText(d.value(key("theme.role.danger")));
    m_runningHex = readText(d.value(key("theme.role.running")));
    m_idleHex = readText(d.value(key("theme.role.idle")));
}

// Steps 2 and 3: the current look from the state record, or migrated from the
// older separate keys (which stay as they are; the migrated look is stored
// the first time a density or panel setter runs).
void AppTheme::loadCurrentLook() {
    const UserDefaults& d = m_defaults;
    if (const auto data = readData(d.value(key(stateKey)))) {
        if (const auto state = orvia::decodeProfile(*data)) {
            m_density = state->density == QLatin1String("Compact") ? Density::Compact : Density::Comfortable;
            m_sidebar = state->sidebar;
            m_center = state->center;
            m_assistant = state->assistant;
            m_header = state->header.value_or(PanelStyle{});
            return;
        }
    }
    const auto density = readText(d.value(key("appTheme.density")));
    m_density = density == QStringLiteral("Compact") ? Density::Compact : Density::Comfortable;
    const QString opacityKey = key("appTheme.glassOpacity");
    const double opacity = d.contains(opacityKey) ? readDouble(d.value(opacityKey)) : 1.0;
    auto tintName = readText(d.value(key("appTheme.panelTint")));
    if (!tintName) tintName = readText(d.value(key("appTheme.sidebarTint")));
    const std::optional<QString> tint = tintName ? panelTintPresetHex(*tintName) : std::nullopt;
    m_sidebar = m_center = m_assistant = PanelStyle(tint, opacity);
    m_header = PanelStyle{};
}

// Steps 4 and 5: the saved profiles or the seeded built-ins, then the
// one-time merge of the glass-era built-ins into an older saved list.
void AppTheme::loadProfiles() {
    const UserDefaults& d = m_defaults;
    std::optional<QList<ThemeProfile>> stored;
    if (const auto data = readData(d.value(key(profilesKey)))) stored = decodeProfiles(*data);
    if (!stored || stored->isEmpty()) {
        m_profiles = ThemeProfile::builtIns();
        persistProfiles();
        return;
    }
    m_profiles = *stored;
    if (readFlag(d.value(key(glassEraKey)))) return;
    const QStringList eraNames = ThemeProfile::glassEraNames();
    for (const ThemeProfile& builtIn : ThemeProfile::builtIns()) {
        if (!eraNames.contains(builtIn.name)) continue;
        const bool saved = std::any_of(m_profiles.cbegin(), m_profiles.cend(),
                                       [&](const ThemeProfile& p) { return sameText(p.name, builtIn.name); });
        if (!saved) {
            m_profiles.prepend(builtIn);
            persistProfiles();
        }
    }
    m_defaults.setValue(key(glassEraKey), true);
    persistProfiles();
}

// Step 6: per-appearance accents that were never stored start as the preset
// of the loaded accent colour. Stored data that does not decode counts as
// stored and is left alone.
void AppTheme::seedAccents() {
    if (!readData(m_defaults.value(key(accentLightKey)))) setAccentLight(AccentChoice::fromPreset(m_accentColor));
    if (!readData(m_defaults.value(key(accentDarkKey)))) setAccentDark(AccentChoice::fromPreset(m_accentColor));
}

// The density and the four panel styles, as one "_current" profile record
// with a fresh id each time; nothing is written when it cannot be encoded.
void AppTheme::persistState() {
    ThemeProfile state;
    state.id = QUuid::createUuid();
    state.name = QStringLiteral("_current");
    state.density = rawValue(m_density);
    state.sidebar = m_sidebar;
    state.center = m_center;
    state.assistant = m_assistant;
    state.header = m_header;
    if (const auto bytes = encodeProfile(state, JsonLayout::Compact)) m_defaults.setValue(key(stateKey), *bytes);
}

void AppTheme::persistProfiles() {
    if (const auto bytes = encodeProfiles(m_profiles)) m_defaults.setValue(key(profilesKey), *bytes);
}

}  // namespace orvia
