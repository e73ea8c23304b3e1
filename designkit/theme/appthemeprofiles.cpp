// AppTheme profile operations: snapshot, apply, save, delete, current-look
// test, export and import (as data and as files), and app defaults.
#include "apptheme.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QUuid>

#include <algorithm>
#include <cmath>

#include "userdefaults.h"

namespace orvia {

ThemeProfile AppTheme::snapshot(const QString& name) const {
    ThemeProfile p;
    p.id = QUuid::createUuid();
    p.name = name;
    p.density = rawValue(m_density);
    p.sidebar = m_sidebar;
    p.center = m_center;
    p.assistant = m_assistant;
    p.header = m_header;
    p.appearance = rawValue(m_appearance);
    p.accent = rawValue(m_accentColor);
    p.surface = rawValue(m_surfaceStyle);
    QMap<QString, QString> roles;
    const std::pair<const char*, const std::optional<QString>*> roleFields[] = {{"success", &m_successHex},
                                                                                {"warning", &m_warningHex},
                                                                                {"danger", &m_dangerHex},
                                                                                {"running", &m_runningHex},
                                                                                {"idle", &m_idleHex}};
    for (const auto& [role, hex] : roleFields)
        if (*hex) roles.insert(QString::fromLatin1(role), **hex);
    if (!roles.isEmpty()) p.roles = roles;
    p.format = 2;
    p.surfaceOpacity = m_surfaceOpacity;
    p.glassVariant = rawValue(m_glassVariant);
    p.glassTint = m_glassTintHex;
    p.glassTintStrength = m_glassTintStrength;
    p.accentLight = m_accentLight;
    p.accentDark = m_accentDark;
    p.wallpaperKind = rawValue(m_wallpaperKind);
    p.wallpaperGradient = rawValue(m_wallpaperGradient);
    p.wallpaperDim = m_wallpaperDim;
    p.wallpaperFill = rawValue(m_wallpaperFill);
    p.composerTint = m_composerTintHex;
    p.composerTintStrength = m_composerTintStrength;
    return p;
}

namespace {

template <class E>
std::optional<E> known(const std::optional<QString>& text) {
    return text ? fromRawValue<E>(*text) : std::nullopt;
}

std::optional<QString> roleHex(const QMap<QString, QString>& roles, const char* role) {
    const auto it = roles.constFind(QString::fromLatin1(role));
    return it == roles.cend() ? std::nullopt : std::optional<QString>(*it);
}

}  // namespace

// Each step goes through the setting's setter, so each stores its own key.
void AppTheme::apply(const ThemeProfile& p) {
    // An unknown or misspelt density keeps the current one, but setDensity still runs with it.
    setDensity(fromRawValue<Density>(p.density).value_or(m_density));
    // The three required panel styles are always applied. A profile without a header resets the
    // header to a default PanelStyle instead of keeping the current one.
    setSidebar(p.sidebar);
    setCenter(p.center);
    setAssistant(p.assistant);
    setHeader(p.header.value_or(PanelStyle{}));
    // known() gives nothing for an absent or unrecognised raw value. Each such setting is skipped
    // and keeps its current value, unlike density above.
    if (const auto mode = known<AppearanceMode>(p.appearance)) setAppearance(*mode);
    if (const auto accent = known<AppAccentColor>(p.accent)) setAccentColor(*accent);
    if (const auto surface = known<SurfaceStyle>(p.surface)) setSurfaceStyle(*surface);
    // Role colours change only when the profile carries a roles map. Inside it, all five setters
    // run, and a role missing from the map is passed as an empty optional.
    if (p.roles) {
        setSuccessHex(roleHex(*p.roles, "success"));
        setWarningHex(roleHex(*p.roles, "warning"));
        setDangerHex(roleHex(*p.roles, "danger"));
        setRunningHex(roleHex(*p.roles, "running"));
        setIdleHex(roleHex(*p.roles, "idle"));
    }
    if (p.surfaceOpacity) setSurfaceOpacity(*p.surfaceOpacity);
    if (const auto variant = known<OrviaGlassVariant>(p.glassVariant)) setGlassVariant(*variant);
    // The tint hex and its strength travel as a pair. If either is present, the hex is set even
    // when it is absent. The strength is set only when it is present.
    if (p.glassTint || p.glassTintStrength) {
        setGlassTintHex(p.glassTint);
        if (p.glassTintStrength) setGlassTintStrength(*p.glassTintStrength);
    }
    if (p.accentLight) setAccentLight(*p.accentLight);
    if (p.accentDark) setAccentDark(*p.accentDark);
    if (const auto kind = known<WallpaperKind>(p.wallpaperKind)) setWallpaperKind(*kind);
    if (const auto gradient = known<WallpaperGradient>(p.wallpaperGradient)) setWallpaperGradient(*gradient);
    if (p.wallpaperDim) setWallpaperDim(*p.wallpaperDim);
    if (const auto fill = known<WallpaperFill>(p.wallpaperFill)) setWallpaperFill(*fill);
    // Same pairing rule as the glass tint above.
    if (p.composerTint || p.composerTintStrength) {
        setComposerTintHex(p.composerTint);
        if (p.composerTintStrength) setComposerTintStrength(*p.composerTintStrength);
    }
}

// Appends a snapshot with a fresh id and returns it. Unlike importProfile, it does not check
// whether the name is already in use.
ThemeProfile AppTheme::saveProfile(const QString& name) {
    const ThemeProfile profile = snapshot(name);
    editProfiles([&](QList<ThemeProfile>& list) { list.append(profile); });
    return profile;
}

// Matches by id, not by name, and removes every entry with that id. An id not in the list leaves
// it unchanged.
void AppTheme::deleteProfile(const ThemeProfile& profile) {
    editProfiles(
        [&](QList<ThemeProfile>& list) { list.removeIf([&](const ThemeProfile& p) { return p.id == profile.id; }); });
}

// Only density and the four panel styles decide the answer. Appearance, accent, roles, glass and
// wallpaper are ignored. Tints go through sameText, while opacities must be exactly equal doubles.
bool AppTheme::isCurrent(const ThemeProfile& profile) const {
    const QString density = compact() ? QStringLiteral("Compact") : QStringLiteral("Comfortable");
    if (profile.density != density) return false;
    auto same = [](const PanelStyle& a, const PanelStyle& b) {
        return sameText(a.tintHex, b.tintHex) && a.opacity == b.opacity;
    };
    // A profile without a header counts as a default PanelStyle, matching how apply() treats it.
    return same(profile.sidebar, m_sidebar) && same(profile.center, m_center) && same(profile.assistant, m_assistant) &&
           same(profile.header.value_or(PanelStyle{}), m_header);
}

// snapshot() makes a new id on each call, so two exports of an unchanged look differ in their id.
std::optional<QByteArray> AppTheme::exportCurrent(const QString& name) const {
    return encodeProfile(snapshot(name), JsonLayout::PrettySorted);
}

// Format 2 is forced on a copy, so the caller's profile keeps whatever format it had.
std::optional<QByteArray> AppTheme::exportData(const ThemeProfile& profile) const {
    ThemeProfile copy = profile;
    copy.format = 2;
    return encodeProfile(copy, JsonLayout::PrettySorted);
}

namespace {

// Imported files come from anywhere: keep every amount inside 0…1 so a
// malformed file cannot leave the theme in a state no control can show.
double unit(double v) { return std::isnan(v) ? 0 : std::clamp(v, 0.0, 1.0); }

// Every stored amount is forced into 0…1. For example, 1.4 becomes 1, -0.2 becomes 0 and NaN
// becomes 0. Optional amounts that are absent stay absent.
void clampImported(ThemeProfile& p) {
    for (PanelStyle* style : {&p.sidebar, &p.center, &p.assistant}) style->opacity = unit(style->opacity);
    if (p.header) p.header->opacity = unit(p.header->opacity);
    for (std::optional<double>* amount :
         {&p.surfaceOpacity, &p.glassTintStrength, &p.wallpaperDim, &p.composerTintStrength})
        if (*amount) **amount = unit(**amount);
}

}  // namespace

// Steps in order are size limit, decode, clamp, new id, unique name, append, then optionally
// apply. On failure the message is written only when `error` is non-null, and nothing is added.
std::optional<ThemeProfile> AppTheme::importProfile(const QByteArray& data, bool apply, QString* error) {
    if (data.size() > maxProfileFileBytes) {
        if (error) *error = QStringLiteral("The file is larger than 1 MB, so it is not a theme profile.");
        return std::nullopt;
    }
    QString reason;
    auto decoded = orvia::decodeProfile(data, &reason);
    if (!decoded) {
        if (error) *error = QStringLiteral("The file is not a theme profile: %1.").arg(reason);
        return std::nullopt;
    }
    ThemeProfile profile = *decoded;
    clampImported(profile);
    // A fresh id lets the same file be imported twice without two entries sharing an id, which
    // deleteProfile would otherwise remove together.
    profile.id = QUuid::createUuid();
    const QString base = profile.name;
    auto taken = [this](const QString& name) {
        return std::any_of(m_profiles.cbegin(), m_profiles.cend(),
                           [&](const ThemeProfile& p) { return sameText(p.name, name); });
    };
    QString candidate = base;
    // The counter starts at 2. For example, with "Dusk" and "Dusk 2" already saved, an imported
    // "Dusk" becomes "Dusk 3". The base name is reused each time, so suffixes never stack.
    for (int counter = 2; taken(candidate); ++counter) candidate = base + QLatin1Char(' ') + QString::number(counter);
    profile.name = candidate;
    editProfiles([&](QList<ThemeProfile>& list) { list.append(profile); });
    // Written as `this->apply` because the bool parameter `apply` hides the member function.
    if (apply) this->apply(profile);
    return profile;
}

// Decoding only. There is no size limit, no clamping and nothing is stored.
std::optional<ThemeProfile> AppTheme::decodeProfile(const QByteArray& data) const { return orvia::decodeProfile(data); }

// Applies decoded data directly. It skips the size limit and clamping that importProfile uses, and
// it does not add the profile to the list.
bool AppTheme::applyProfileData(const QByteArray& data) {
    const auto profile = orvia::decodeProfile(data);
    if (!profile) return false;
    apply(*profile);
    return true;
}

// Returns an empty string on success, otherwise a message naming the file.
QString AppTheme::exportProfileFile(const ThemeProfile& profile, const QString& path) const {
    const auto bytes = exportData(profile);
    if (!bytes) return QStringLiteral("The profile holds a value that cannot be written as JSON.");
    // QSaveFile writes a temporary file of its own unique name beside the
    // target and renames it over the target on commit, so a failed export
    // keeps the old file and no neighbouring file is ever overwritten.
    QSaveFile file(path);
    // Short-circuit order: write only after open succeeds, commit only after every byte is
    // written. A short write counts as failure and nothing is committed.
    const bool ok = file.open(QIODevice::WriteOnly) && file.write(*bytes) == bytes->size() && file.commit();
    if (!ok) {
        // The error text is captured before cancelWriting discards the temporary file.
        const QString reason = file.errorString();
        file.cancelWriting();
        return QStringLiteral("The profile could not be saved to \u201C%1\u201D: %2")
            .arg(QFileInfo(path).fileName(), reason);
    }
    return {};
}

// Returns an empty string on success. Open, read and import failures each return their own
// message.
QString AppTheme::importProfileFile(const QString& path, bool apply) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("\u201C%1\u201D could not be opened: %2")
            .arg(QFileInfo(path).fileName(), file.errorString());
    // Read one byte past the limit so an oversized file is recognised without
    // reading all of it.
    const QByteArray data = file.read(maxProfileFileBytes + 1);
    // A file shorter than the limit is fine. Only a device error stops here, and the size check is
    // left to importProfile.
    if (file.error() != QFileDevice::NoError)
        return QStringLiteral("\u201C%1\u201D could not be read: %2")
            .arg(QFileInfo(path).fileName(), file.errorString());
    QString error;
    if (!importProfile(data, apply, &error)) return error;
    return {};
}

// Host defaults fill in only settings the user has never stored. A field is applied when the host
// gives a usable value and its key is absent from m_defaults. For example, a stored
// "theme.accentColor" makes a host accentColor be skipped.
void AppTheme::applyAppDefaults(const QVariantMap& defaults) {
    auto unset = [this](const char* k) { return !m_defaults.contains(QString::fromLatin1(k)); };
    auto given = [&](const char* name) { return defaults.value(QString::fromLatin1(name)); };
    // The host's fields in a fixed order: surface style, opacity, glass
    // variant, accent, appearance.
    if (const auto v = enumFromVariant<SurfaceStyle>(given("surfaceStyle")); v && unset("theme.surfaceStyle"))
        setSurfaceStyle(*v);
    // A missing entry gives an invalid QVariant, which cannot convert to double and is skipped.
    if (const QVariant v = given("surfaceOpacity"); v.canConvert<double>() && unset("theme.surfaceOpacity"))
        setSurfaceOpacity(v.toDouble());
    if (const auto v = enumFromVariant<OrviaGlassVariant>(given("glassVariant")); v && unset(glassVariantKey))
        setGlassVariant(*v);
    if (const auto v = enumFromVariant<AppAccentColor>(given("accentColor")); v && unset("theme.accentColor"))
        setAccentColor(*v);
    if (const auto v = enumFromVariant<AppearanceMode>(given("appearance")); v && unset("theme.appearance"))
        setAppearance(*v);
}

}  // namespace orvia
