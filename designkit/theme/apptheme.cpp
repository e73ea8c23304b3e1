// AppTheme's setters with their write steps, and the values computed from
// the settings.
#include "apptheme.h"

#include <QGuiApplication>
#include <QQmlEngine>

#include <algorithm>

#include "appearance.h"
#include "environment.h"
#include "hexcolor.h"
#include "platformcolors.h"
#include "userdefaults.h"

namespace orvia {

namespace {

// Together with variantToOptional, this maps QML's null and undefined to "none" and back.
QVariant optionalToVariant(const std::optional<QString>& text) { return text ? QVariant(*text) : QVariant(); }

std::optional<QString> variantToOptional(const QVariant& v) {
    if (!v.isValid() || v.isNull()) return std::nullopt;
    return v.toString();
}

// Settings keys are written as Latin-1 C strings and converted here.
QString key(const char* k) { return QString::fromLatin1(k); }

}  // namespace

AppTheme& AppTheme::shared() {
    // Function-local statics are initialised once, thread-safely.
    static AppTheme* instance = [] {
        // The instance is never deleted here, and the environment default is registered inside the
        // initialiser, so it happens exactly once.
        auto* theme = new AppTheme(UserDefaults::standard());
        // Views read the theme from their environment; where no subtree
        // injected another one, that is this instance.
        Environment::registerDefault(QStringLiteral("theme"), QVariant::fromValue<QObject*>(theme));
        return theme;
    }();
    return *instance;
}

namespace {

// QML may read Environment.theme before any C++ asked for the shared theme.
const bool themeDefaultProvided = [] {
    // The provider defers to shared(), so registering it during static initialisation does not
    // build the theme.
    Environment::registerDefaultProvider(QStringLiteral("theme"),
                                         [] { return QVariant::fromValue<QObject*>(&AppTheme::shared()); });
    return true;
}();

}  // namespace

// Falls back to the shared theme when the item has no environment or its "theme" value is not an
// AppTheme.
AppTheme& AppTheme::of(QObject* item) {
    // The item's own environment resolves through the item tree (parent
    // items, not QObject parents, which delegates and popups do not share).
    if (Environment* env = Environment::of(item)) {
        if (auto* theme = qobject_cast<AppTheme*>(env->value(QStringLiteral("theme")).value<QObject*>())) return *theme;
    }
    return shared();
}

// The QML singleton factory hands out the shared instance. CppOwnership stops the engine from
// deleting it when the engine is destroyed.
AppTheme* AppTheme::create(QQmlEngine*, QJSEngine*) {
    AppTheme* theme = &shared();
    QQmlEngine::setObjectOwnership(theme, QQmlEngine::CppOwnership);
    return theme;
}

// Stored settings are loaded before the appearance is followed. followAppearance sets m_dark
// directly, so construction emits nothing.
AppTheme::AppTheme(UserDefaults& defaults, QObject* parent) : QObject(parent), m_defaults(defaults) {
    load();
    followAppearance();
}

AppTheme::~AppTheme() = default;

QHash<AppAccentColor, QColor>& AppTheme::accentLightOverrides() { return orvia::accentLightOverrides(); }

// Only a stored byte array is decoded; a value of any other type yields nothing, just like a
// missing key.
std::optional<AccentChoice> AppTheme::loadAccentChoice(const UserDefaults& defaults, const QString& key) {
    const QVariant stored = defaults.value(key);
    if (stored.typeId() != QMetaType::QByteArray) return std::nullopt;
    return decodeAccentChoice(stored.toByteArray());
}

void AppTheme::saveAccentChoice(UserDefaults& defaults, const AccentChoice& choice, const QString& key) {
    defaults.setValue(key, encodeAccentChoice(choice));
}

void AppTheme::followAppearance() {
    // The effective appearance needs the GUI application (palette, portal);
    // a store made in a plain core process stays light.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return;
    Appearance& appearance = Appearance::instance();
    m_dark = appearance.isDark();
    // Later scheme changes go through setDark, which emits colorsChanged only when darkness
    // actually flips.
    connect(&appearance, &Appearance::colorSchemeChanged, this, [this] { setDark(Appearance::instance().isDark()); });
}

void AppTheme::setDark(bool dark) {
    if (m_dark == dark) return;
    m_dark = dark;
    emit colorsChanged();
}

// ---- Assignment ----------------------------------------------------------------------
//
// Every setter stores the value and runs its write step, also when the value
// is unchanged; observers hear only of real changes.

#define ORVIA_ASSIGN(field, value, same, signal, ...) \
    do {                                              \
        const bool changed_ = !(same);                \
        field = value;                                \
        __VA_ARGS__;                                  \
        if (changed_) emit signal();                  \
    } while (false)

void AppTheme::setDensity(Density density) {
    // Values outside the known enum cases, such as an integer cast from QML, are ignored before
    // anything is stored.
    if (!isKnownCase(density)) return;
    ORVIA_ASSIGN(m_density, density, m_density == density, densityChanged, persistState());
}

void AppTheme::setSidebar(const PanelStyle& style) {
    ORVIA_ASSIGN(m_sidebar, style, m_sidebar == style, sidebarChanged, persistState());
}

void AppTheme::setCenter(const PanelStyle& style) {
    ORVIA_ASSIGN(m_center, style, m_center == style, centerChanged, persistState());
}

void AppTheme::setAssistant(const PanelStyle& style) {
    ORVIA_ASSIGN(m_assistant, style, m_assistant == style, assistantChanged, persistState());
}

void AppTheme::setHeader(const PanelStyle& style) {
    ORVIA_ASSIGN(m_header, style, m_header == style, headerChanged, persistState());
}

// An out-of-range panel falls through the switch and gets the center style.
PanelStyle& AppTheme::styleRef(Panel panel) {
    switch (panel) {
    case Panel::Sidebar: return m_sidebar;
    case Panel::Center: return m_center;
    case Panel::Assistant: return m_assistant;
    case Panel::Header: return m_header;
    }
    return m_center;
}

// The edit runs on the stored style in place; the result is then persisted and announced even if
// the edit changed nothing.
void AppTheme::editStyle(Panel panel, const std::function<void(PanelStyle&)>& edit) {
    edit(styleRef(panel));
    persistState();
    switch (panel) {
    case Panel::Sidebar: emit sidebarChanged(); break;
    case Panel::Center: emit centerChanged(); break;
    case Panel::Assistant: emit assistantChanged(); break;
    case Panel::Header: emit headerChanged(); break;
    }
}

void AppTheme::setProfiles(const QList<ThemeProfile>& profiles) {
    // Equality here is themeProfilesEqual, so a list that compares equal stores and persists
    // without emitting.
    ORVIA_ASSIGN(m_profiles, profiles, themeProfilesEqual(m_profiles, profiles), profilesChanged, persistProfiles());
}

// Like editStyle, this persists and emits unconditionally after the edit.
void AppTheme::editProfiles(const std::function<void(QList<ThemeProfile>&)>& edit) {
    edit(m_profiles);
    persistProfiles();
    emit profilesChanged();
}

QVariantList AppTheme::profilesVariant() const {
    QVariantList list;
    list.reserve(m_profiles.size());
    for (const auto& p : m_profiles) list.append(QVariant::fromValue(p));
    return list;
}

void AppTheme::setAppearance(AppearanceMode mode) {
    if (!isKnownCase(mode)) return;
    ORVIA_ASSIGN(m_appearance, mode, m_appearance == mode, appearanceChanged,
                 m_defaults.setValue(key("theme.appearance"), rawValue(mode)));
}

void AppTheme::setSurfaceStyle(SurfaceStyle style) {
    if (!isKnownCase(style)) return;
    ORVIA_ASSIGN(m_surfaceStyle, style, m_surfaceStyle == style, surfaceStyleChanged,
                 m_defaults.setValue(key("theme.surfaceStyle"), rawValue(style)));
}

void AppTheme::setTextSize(AppTextSize size) {
    if (!isKnownCase(size)) return;
    ORVIA_ASSIGN(m_textSize, size, m_textSize == size, textSizeChanged,
                 m_defaults.setValue(key("theme.textSize"), rawValue(size)));
}

void AppTheme::setSurfaceOpacity(double value) {
    ORVIA_ASSIGN(m_surfaceOpacity, value, m_surfaceOpacity == value, surfaceOpacityChanged,
                 m_defaults.setValue(key("theme.surfaceOpacity"), value));
}

void AppTheme::setScaleBase(double value) {
    // The change is captured before the macro runs, because after the assignment the field and the
    // value are equal; scaleChanged then follows scaleBaseChanged.
    const bool changed = !(m_scaleBase == value);
    ORVIA_ASSIGN(m_scaleBase, value, m_scaleBase == value, scaleBaseChanged,
                 m_defaults.setValue(key("theme.scaleBase"), value));
    if (changed) emit scaleChanged();
}

void AppTheme::setScaleRatio(double value) {
    const bool changed = !(m_scaleRatio == value);
    ORVIA_ASSIGN(m_scaleRatio, value, m_scaleRatio == value, scaleRatioChanged,
                 m_defaults.setValue(key("theme.scaleRatio"), value));
    if (changed) emit scaleChanged();
}

void AppTheme::setButtonKind(const QString& kind) {
    ORVIA_ASSIGN(m_buttonKind, kind, sameText(m_buttonKind, kind), buttonKindChanged,
                 m_defaults.setValue(key("theme.buttonKind"), kind));
}

void AppTheme::setButtonSize(const QString& size) {
    ORVIA_ASSIGN(m_buttonSize, size, sameText(m_buttonSize, size), buttonSizeChanged,
                 m_defaults.setValue(key("theme.buttonSize"), size));
}

void AppTheme::setButtonRadius(double value) {
    ORVIA_ASSIGN(m_buttonRadius, value, m_buttonRadius == value, buttonRadiusChanged,
                 m_defaults.setValue(key("theme.buttonRadius"), value));
}

// One call can emit colorsChanged up to three times. If the accent changes and both per-appearance
// choices differ from the new preset, the light setter, the dark setter and this method each emit
// once.
void AppTheme::setAccentColor(AppAccentColor accent) {
    if (!isKnownCase(accent)) return;
    const bool changed = m_accentColor != accent;
    m_accentColor = accent;
    m_defaults.setValue(key("theme.accentColor"), rawValue(accent));
    // Choosing an accent colour, even the current one, resets both
    // per-appearance accents to its preset.
    setAccentLight(AccentChoice::fromPreset(accent));
    setAccentDark(AccentChoice::fromPreset(accent));
    if (changed) {
        emit accentColorChanged();
        emit colorsChanged();
    }
}

void AppTheme::setAccentLight(const AccentChoice& choice) {
    const bool changed = m_accentLight != choice;
    ORVIA_ASSIGN(m_accentLight, choice, m_accentLight == choice, accentLightChanged,
                 saveAccentChoice(m_defaults, choice, key(accentLightKey)));
    if (changed) emit colorsChanged();
}

void AppTheme::setAccentDark(const AccentChoice& choice) {
    const bool changed = m_accentDark != choice;
    ORVIA_ASSIGN(m_accentDark, choice, m_accentDark == choice, accentDarkChanged,
                 saveAccentChoice(m_defaults, choice, key(accentDarkKey)));
    if (changed) emit colorsChanged();
}

void AppTheme::setGlassVariant(OrviaGlassVariant variant) {
    if (!isKnownCase(variant)) return;
    ORVIA_ASSIGN(m_glassVariant, variant, m_glassVariant == variant, glassVariantChanged,
                 m_defaults.setValue(key(glassVariantKey), rawValue(variant)));
}

namespace {

// Optional texts: none removes the key.
void writeOptionalText(UserDefaults& defaults, const char* k, const std::optional<QString>& text) {
    if (text) defaults.setValue(QString::fromLatin1(k), *text);
    else defaults.remove(QString::fromLatin1(k));
}

}  // namespace

void AppTheme::setGlassTintHex(const std::optional<QString>& hex) {
    // Tint changes also emit colorsChanged, because the computed tint colour depends on them.
    const bool changed = !sameText(m_glassTintHex, hex);
    ORVIA_ASSIGN(m_glassTintHex, hex, sameText(m_glassTintHex, hex), glassTintHexChanged,
                 writeOptionalText(m_defaults, glassTintKey, hex));
    if (changed) emit colorsChanged();
}

void AppTheme::setGlassTintStrength(double value) {
    const bool changed = !(m_glassTintStrength == value);
    ORVIA_ASSIGN(m_glassTintStrength, value, m_glassTintStrength == value, glassTintStrengthChanged,
                 m_defaults.setValue(key(glassTintStrengthKey), value));
    if (changed) emit colorsChanged();
}

void AppTheme::setComposerTintHex(const std::optional<QString>& hex) {
    const bool changed = !sameText(m_composerTintHex, hex);
    // The message-box tint keeps an empty text for "none".
    ORVIA_ASSIGN(m_composerTintHex, hex, sameText(m_composerTintHex, hex), composerTintHexChanged,
                 m_defaults.setValue(key(composerTintHexKey), hex.value_or(QStringLiteral(""))));
    if (changed) emit colorsChanged();
}

void AppTheme::setComposerTintStrength(double value) {
    const bool changed = !(m_composerTintStrength == value);
    ORVIA_ASSIGN(m_composerTintStrength, value, m_composerTintStrength == value, composerTintStrengthChanged,
                 m_defaults.setValue(key(composerTintOpacityKey), value));
    if (changed) emit colorsChanged();
}

void AppTheme::setWallpaperKind(WallpaperKind kind) {
    if (!isKnownCase(kind)) return;
    ORVIA_ASSIGN(m_wallpaperKind, kind, m_wallpaperKind == kind, wallpaperKindChanged,
                 m_defaults.setValue(key("theme.wallpaper.kind"), rawValue(kind)));
}

void AppTheme::setWallpaperGradient(WallpaperGradient gradient) {
    if (!isKnownCase(gradient)) return;
    ORVIA_ASSIGN(m_wallpaperGradient, gradient, m_wallpaperGradient == gradient, wallpaperGradientChanged,
                 m_defaults.setValue(key("theme.wallpaper.gradient"), rawValue(gradient)));
}

// Setting no path removes "theme.wallpaper.path" from the defaults.
void AppTheme::setWallpaperPath(const std::optional<QString>& path) {
    ORVIA_ASSIGN(m_wallpaperPath, path, sameText(m_wallpaperPath, path), wallpaperPathChanged,
                 writeOptionalText(m_defaults, "theme.wallpaper.path", path));
}

void AppTheme::setWallpaperDim(double value) {
    ORVIA_ASSIGN(m_wallpaperDim, value, m_wallpaperDim == value, wallpaperDimChanged,
                 m_defaults.setValue(key("theme.wallpaper.dim"), value));
}

void AppTheme::setWallpaperFill(WallpaperFill fill) {
    if (!isKnownCase(fill)) return;
    ORVIA_ASSIGN(m_wallpaperFill, fill, m_wallpaperFill == fill, wallpaperFillChanged,
                 m_defaults.setValue(key("theme.wallpaper.fill"), rawValue(fill)));
}

void AppTheme::setWallpaperFolder(const std::optional<QString>& folder) {
    ORVIA_ASSIGN(m_wallpaperFolder, folder, sameText(m_wallpaperFolder, folder), wallpaperFolderChanged,
                 writeOptionalText(m_defaults, "theme.wallpaper.folder", folder));
}

void AppTheme::setWallpaperInterval(double seconds) {
    ORVIA_ASSIGN(m_wallpaperInterval, seconds, m_wallpaperInterval == seconds, wallpaperIntervalChanged,
                 m_defaults.setValue(key("theme.wallpaper.interval"), seconds));
}

void AppTheme::setWallpaperShuffle(bool on) {
    ORVIA_ASSIGN(m_wallpaperShuffle, on, m_wallpaperShuffle == on, wallpaperShuffleChanged,
                 m_defaults.setValue(key("theme.wallpaper.shuffle"), on));
}

// Each role setter stores its optional hex under its own key, removes the key when the hex is
// none, and emits colorsChanged on a change, since the role colours derive from it.
#define ORVIA_ROLE_SETTER(Setter, field, signal, k)                                                    \
    void AppTheme::Setter(const std::optional<QString>& hex) {                                         \
        const bool changed = !sameText(field, hex);                                                    \
        ORVIA_ASSIGN(field, hex, sameText(field, hex), signal, writeOptionalText(m_defaults, k, hex)); \
        if (changed) emit colorsChanged();                                                             \
    }

ORVIA_ROLE_SETTER(setSuccessHex, m_successHex, successHexChanged, "theme.role.success")
ORVIA_ROLE_SETTER(setWarningHex, m_warningHex, warningHexChanged, "theme.role.warning")
ORVIA_ROLE_SETTER(setDangerHex, m_dangerHex, dangerHexChanged, "theme.role.danger")
ORVIA_ROLE_SETTER(setRunningHex, m_runningHex, runningHexChanged, "theme.role.running")
ORVIA_ROLE_SETTER(setIdleHex, m_idleHex, idleHexChanged, "theme.role.idle")

#undef ORVIA_ROLE_SETTER
#undef ORVIA_ASSIGN

#define ORVIA_OPTIONAL_TEXT_VARIANT(Getter, Setter, field, CppSetter)      \
    QVariant AppTheme::Getter() const { return optionalToVariant(field); } \
    void AppTheme::Setter(const QVariant& v) { CppSetter(variantToOptional(v)); }

ORVIA_OPTIONAL_TEXT_VARIANT(glassTintHexVariant, setGlassTintHexVariant, m_glassTintHex, setGlassTintHex)
ORVIA_OPTIONAL_TEXT_VARIANT(composerTintHexVariant, setComposerTintHexVariant, m_composerTintHex, setComposerTintHex)
ORVIA_OPTIONAL_TEXT_VARIANT(wallpaperPathVariant, setWallpaperPathVariant, m_wallpaperPath, setWallpaperPath)
ORVIA_OPTIONAL_TEXT_VARIANT(wallpaperFolderVariant, setWallpaperFolderVariant, m_wallpaperFolder, setWallpaperFolder)
ORVIA_OPTIONAL_TEXT_VARIANT(successHexVariant, setSuccessHexVariant, m_successHex, setSuccessHex)
ORVIA_OPTIONAL_TEXT_VARIANT(warningHexVariant, setWarningHexVariant, m_warningHex, setWarningHex)
ORVIA_OPTIONAL_TEXT_VARIANT(dangerHexVariant, setDangerHexVariant, m_dangerHex, setDangerHex)
ORVIA_OPTIONAL_TEXT_VARIANT(runningHexVariant, setRunningHexVariant, m_runningHex, setRunningHex)
ORVIA_OPTIONAL_TEXT_VARIANT(idleHexVariant, setIdleHexVariant, m_idleHex, setIdleHex)

#undef ORVIA_OPTIONAL_TEXT_VARIANT

// ---- Computed values ------------------------------------------------------------------

namespace {

// A missing or unparseable hex falls back to the system colour for the given appearance.
QColor roleColor(const std::optional<QString>& hex, SystemColor fallback, bool dark) {
    if (hex)
        if (const auto color = colorFromHex(*hex)) return *color;
    return systemColor(fallback, dark);
}

}  // namespace

QColor AppTheme::successColor() const { return roleColor(m_successHex, SystemColor::Green, m_dark); }
QColor AppTheme::warningColor() const { return roleColor(m_warningHex, SystemColor::Orange, m_dark); }
QColor AppTheme::dangerColor() const { return roleColor(m_dangerHex, SystemColor::Red, m_dark); }
QColor AppTheme::runningColor() const { return roleColor(m_runningHex, SystemColor::Blue, m_dark); }
QColor AppTheme::idleColor() const { return roleColor(m_idleHex, SystemColor::TextSecondary, m_dark); }

std::optional<QColor> AppTheme::glassTintColor() const {
    // Needs a tint text and a strength above 0.01; NaN fails the comparison and gives no tint. The
    // alpha is the strength clamped to 0…1, so 0.3 gives 0.3.
    if (!m_glassTintHex || !(m_glassTintStrength > 0.01)) return std::nullopt;
    auto color = colorFromHex(*m_glassTintHex);
    if (!color) return std::nullopt;
    color->setAlphaF(float(std::clamp(m_glassTintStrength, 0.0, 1.0)));
    return color;
}

std::optional<QColor> AppTheme::composerTintColor() const {
    // Below 0.004 there is no composer tint. A missing or bad hex uses the preset colour of
    // m_accentColor, not the per-appearance choice. The alpha is capped at 1, so a strength of 2
    // gives full opacity.
    if (!(m_composerTintStrength > 0.004)) return std::nullopt;
    std::optional<QColor> color = m_composerTintHex ? colorFromHex(*m_composerTintHex) : std::nullopt;
    QColor result = color.value_or(accentPresetColor(m_accentColor, m_dark));
    result.setAlphaF(float(std::min(m_composerTintStrength, 1.0)));
    return result;
}

QColor AppTheme::windowBackground() const { return systemColor(SystemColor::WindowBackground, m_dark); }
QColor AppTheme::separator() const { return systemColor(SystemColor::Separator, m_dark); }
QColor AppTheme::textPrimary() const { return systemColor(SystemColor::TextPrimary, m_dark); }
QColor AppTheme::textSecondary() const { return systemColor(SystemColor::TextSecondary, m_dark); }
QColor AppTheme::textTertiary() const { return systemColor(SystemColor::TextTertiary, m_dark); }
double AppTheme::textScale() const { return orvia::textScale(dynamicTypeSize(m_textSize)); }
double AppTheme::widthFactor() const { return orvia::widthFactor(m_textSize); }

// Uses the dark or the light accent choice according to the argument, not the current appearance.
QColor AppTheme::accent(bool dark) const { return accentChoiceColor(dark ? m_accentDark : m_accentLight, dark); }

// Every colour is computed for the given dark flag rather than m_dark, so a palette can be built
// for either appearance at any time.
ResolvedPalette AppTheme::resolvedPalette(bool dark) const {
    ResolvedPalette palette;
    palette.dark = dark;
    palette.accent = accent(dark);
    palette.success = roleColor(m_successHex, SystemColor::Green, dark);
    palette.warning = roleColor(m_warningHex, SystemColor::Orange, dark);
    palette.danger = roleColor(m_dangerHex, SystemColor::Red, dark);
    palette.chart = chartPalette(dark);
    return palette;
}

// Seven colours in a fixed order: accent, running, success, warning, purple, teal, idle.
QList<QColor> AppTheme::chartPalette(bool dark) const {
    return {
        accent(dark),
        roleColor(m_runningHex, SystemColor::Blue, dark),
        roleColor(m_successHex, SystemColor::Green, dark),
        roleColor(m_warningHex, SystemColor::Orange, dark),
        systemColor(SystemColor::Purple, dark),
        systemColor(SystemColor::Teal, dark),
        roleColor(m_idleHex, SystemColor::TextSecondary, dark),
    };
}

// ---- Panels ------------------------------------------------------------------------------

PanelStyle AppTheme::style(Panel panel) const { return const_cast<AppTheme*>(this)->styleRef(panel); }

void AppTheme::setStyle(const PanelStyle& style, Panel panel) {
    if (!isKnownCase(panel)) return;
    switch (panel) {
    case Panel::Sidebar: setSidebar(style); break;
    case Panel::Center: setCenter(style); break;
    case Panel::Assistant: setAssistant(style); break;
    case Panel::Header: setHeader(style); break;
    }
}

// The header counts as overriding when it has a tint or an opacity below 0.999.
bool AppTheme::headerOverridesPanels() const { return m_header.tintHex.has_value() || m_header.opacity < 0.999; }

// A header tint replaces the whole panel style. Otherwise a header opacity below 0.999 replaces
// only the opacity: a sidebar with tint X and opacity 1 under a header at 0.8 becomes (X, 0.8).
PanelStyle AppTheme::effectiveStyle(Panel panel) const {
    if (panel == Panel::Header || m_header.tintHex) return m_header;
    const PanelStyle own = style(panel);
    if (m_header.opacity >= 0.999) return own;
    return PanelStyle(own.tintHex, m_header.opacity);
}

QVariantMap AppTheme::defaultRoleHexes() {
    // The table is built once, on first call, and returned by value.
    static const QVariantMap table{
        {QStringLiteral("success"), QStringLiteral("#34C759")}, {QStringLiteral("warning"), QStringLiteral("#FF9500")},
        {QStringLiteral("danger"), QStringLiteral("#FF3B30")},  {QStringLiteral("running"), QStringLiteral("#007AFF")},
        {QStringLiteral("idle"), QStringLiteral("#8E8E93")},
    };
    return table;
}

// Each preset becomes a {name, hex} map for QML, with the hex looked up by the preset's name.
QVariantList AppTheme::panelTintPresetList() {
    QVariantList list;
    for (const auto& preset : panelTintPresets()) {
        const QString name = QString::fromLatin1(preset.name);
        list.append(QVariantMap{{QStringLiteral("name"), name}, {QStringLiteral("hex"), *panelTintPresetHex(name)}});
    }
    return list;
}

}  // namespace orvia
