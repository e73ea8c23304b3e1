// `AppTheme`: the kit's one store of look-and-feel settings, persisted in the
// user defaults at every assignment, with its profiles and colour roles.
#pragma once

#include <QColor>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>
#include <optional>

#include "accentchoice.h"
#include "colorroles.h"
#include "designtokens.h"
#include "themeenums.h"
#include "themeprofile.h"

class QQmlEngine;
class QJSEngine;

namespace orvia {

class UserDefaults;

// Every stored setting is a property with a NOTIFY signal. Assigning writes
// the setting's key at once, also when the value is unchanged (which then
// notifies nobody). After start-up the values in memory are the truth: the
// store reads the user defaults only while it is constructed.
//
// Defaults (no key stored): appearance System, surface style Standard, text
// size Standard, surface opacity 0.3, scale base 15 and ratio
// 1.618033988749895, button kind "glass", size "medium", radius 0 (automatic),
// accent System with both per-appearance accents preset "System", glass
// variant regular, no glass tint at strength 0.35, no message-box tint at
// 0.18, wallpaper none / Aurora / fill, no path or folder, dim 0, interval
// 900 s, shuffle on, no role colours, corner radius 5.
//
// Thread rule: main thread only; the store has no lock.
class AppTheme : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    // The current look, persisted together under "appTheme.state.v2".
    Q_PROPERTY(orvia::Densities::Density density READ density WRITE setDensity NOTIFY densityChanged FINAL)
    Q_PROPERTY(orvia::PanelStyle sidebar READ sidebar WRITE setSidebar NOTIFY sidebarChanged FINAL)
    Q_PROPERTY(orvia::PanelStyle center READ center WRITE setCenter NOTIFY centerChanged FINAL)
    Q_PROPERTY(orvia::PanelStyle assistant READ assistant WRITE setAssistant NOTIFY assistantChanged FINAL)
    Q_PROPERTY(orvia::PanelStyle header READ header WRITE setHeader NOTIFY headerChanged FINAL)
    // The saved profiles (list of themeProfile values), "appTheme.profiles.v2".
    Q_PROPERTY(QVariantList profiles READ profilesVariant NOTIFY profilesChanged FINAL)

    Q_PROPERTY(orvia::AppearanceModes::AppearanceMode appearance READ appearance WRITE setAppearance NOTIFY
                   appearanceChanged FINAL)
    Q_PROPERTY(orvia::SurfaceStyles::SurfaceStyle surfaceStyle READ surfaceStyle WRITE setSurfaceStyle NOTIFY
                   surfaceStyleChanged FINAL)
    Q_PROPERTY(orvia::AppTextSizes::AppTextSize textSize READ textSize WRITE setTextSize NOTIFY textSizeChanged FINAL)
    Q_PROPERTY(double surfaceOpacity READ surfaceOpacity WRITE setSurfaceOpacity NOTIFY surfaceOpacityChanged FINAL)
    Q_PROPERTY(double scaleBase READ scaleBase WRITE setScaleBase NOTIFY scaleBaseChanged FINAL)
    Q_PROPERTY(double scaleRatio READ scaleRatio WRITE setScaleRatio NOTIFY scaleRatioChanged FINAL)
    Q_PROPERTY(QString buttonKind READ buttonKind WRITE setButtonKind NOTIFY buttonKindChanged FINAL)
    Q_PROPERTY(QString buttonSize READ buttonSize WRITE setButtonSize NOTIFY buttonSizeChanged FINAL)
    Q_PROPERTY(double buttonRadius READ buttonRadius WRITE setButtonRadius NOTIFY buttonRadiusChanged FINAL)
    Q_PROPERTY(orvia::AppAccentColors::AppAccentColor accentColor READ accentColor WRITE setAccentColor NOTIFY
                   accentColorChanged FINAL)
    Q_PROPERTY(orvia::AccentChoice accentLight READ accentLight WRITE setAccentLight NOTIFY accentLightChanged FINAL)
    Q_PROPERTY(orvia::AccentChoice accentDark READ accentDark WRITE setAccentDark NOTIFY accentDarkChanged FINAL)
    Q_PROPERTY(orvia::OrviaGlassVariants::OrviaGlassVariant glassVariant READ glassVariant WRITE setGlassVariant NOTIFY
                   glassVariantChanged FINAL)
    // Optional texts read as undefined when absent; assigning undefined clears.
    Q_PROPERTY(
        QVariant glassTintHex READ glassTintHexVariant WRITE setGlassTintHexVariant NOTIFY glassTintHexChanged FINAL)
    Q_PROPERTY(double glassTintStrength READ glassTintStrength WRITE setGlassTintStrength NOTIFY
                   glassTintStrengthChanged FINAL)
    Q_PROPERTY(QVariant composerTintHex READ composerTintHexVariant WRITE setComposerTintHexVariant NOTIFY
                   composerTintHexChanged FINAL)
    Q_PROPERTY(double composerTintStrength READ composerTintStrength WRITE setComposerTintStrength NOTIFY
                   composerTintStrengthChanged FINAL)
    Q_PROPERTY(orvia::WallpaperKinds::WallpaperKind wallpaperKind READ wallpaperKind WRITE setWallpaperKind NOTIFY
                   wallpaperKindChanged FINAL)
    Q_PROPERTY(orvia::WallpaperGradients::WallpaperGradient wallpaperGradient READ wallpaperGradient WRITE
                   setWallpaperGradient NOTIFY wallpaperGradientChanged FINAL)
    Q_PROPERTY(QVariant wallpaperPath READ wallpaperPathVariant WRITE setWallpaperPathVariant NOTIFY
                   wallpaperPathChanged FINAL)
    Q_PROPERTY(double wallpaperDim READ wallpaperDim WRITE setWallpaperDim NOTIFY wallpaperDimChanged FINAL)
    Q_PROPERTY(orvia::WallpaperFills::WallpaperFill wallpaperFill READ wallpaperFill WRITE setWallpaperFill NOTIFY
                   wallpaperFillChanged FINAL)
    Q_PROPERTY(QVariant wallpaperFolder READ wallpaperFolderVariant WRITE setWallpaperFolderVariant NOTIFY
                   wallpaperFolderChanged FINAL)
    Q_PROPERTY(double wallpaperInterval READ wallpaperInterval WRITE setWallpaperInterval NOTIFY
                   wallpaperIntervalChanged FINAL)
    Q_PROPERTY(
        bool wallpaperShuffle READ wallpaperShuffle WRITE setWallpaperShuffle NOTIFY wallpaperShuffleChanged FINAL)
    Q_PROPERTY(double cornerRadius READ cornerRadius CONSTANT FINAL)
    Q_PROPERTY(QVariant successHex READ successHexVariant WRITE setSuccessHexVariant NOTIFY successHexChanged FINAL)
    Q_PROPERTY(QVariant warningHex READ warningHexVariant WRITE setWarningHexVariant NOTIFY warningHexChanged FINAL)
    Q_PROPERTY(QVariant dangerHex READ dangerHexVariant WRITE setDangerHexVariant NOTIFY dangerHexChanged FINAL)
    Q_PROPERTY(QVariant runningHex READ runningHexVariant WRITE setRunningHexVariant NOTIFY runningHexChanged FINAL)
    Q_PROPERTY(QVariant idleHex READ idleHexVariant WRITE setIdleHexVariant NOTIFY idleHexChanged FINAL)

    // Values computed from the settings. Colours resolve in the colour scheme
    // of `dark` (the effective appearance).
    Q_PROPERTY(orvia::ThemeScale scale READ scale NOTIFY scaleChanged FINAL)
    Q_PROPERTY(bool dark READ isDark NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor successColor READ successColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor warningColor READ warningColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor dangerColor READ dangerColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor runningColor READ runningColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor idleColor READ idleColor NOTIFY colorsChanged FINAL)
    // Invalid colour (QML: a colour that isValid() rejects) when there is none.
    Q_PROPERTY(QColor glassTintColor READ glassTintColorOrInvalid NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor composerTintColor READ composerTintColorOrInvalid NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor accent READ currentAccent NOTIFY colorsChanged FINAL)
    Q_PROPERTY(orvia::ResolvedPalette palette READ currentPalette NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor windowBackground READ windowBackground NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor separator READ separator NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor textPrimary READ textPrimary NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor textSecondary READ textSecondary NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor textTertiary READ textTertiary NOTIFY colorsChanged FINAL)
    Q_PROPERTY(double textScale READ textScale NOTIFY textSizeChanged FINAL)
    Q_PROPERTY(double widthFactor READ widthFactor NOTIFY textSizeChanged FINAL)
    Q_PROPERTY(bool headerOverridesPanels READ headerOverridesPanels NOTIFY headerChanged FINAL)

    // Density metrics (compact / comfortable).
    Q_PROPERTY(double spacingXXS READ spacingXXS NOTIFY densityChanged FINAL)
    Q_PROPERTY(double spacingXS READ spacingXS NOTIFY densityChanged FINAL)
    Q_PROPERTY(double spacingS READ spacingS NOTIFY densityChanged FINAL)
    Q_PROPERTY(double spacingM READ spacingM NOTIFY densityChanged FINAL)
    Q_PROPERTY(double rowHeight READ rowHeight NOTIFY densityChanged FINAL)
    Q_PROPERTY(double controlHeight READ controlHeight NOTIFY densityChanged FINAL)
    Q_PROPERTY(double barHeight READ barHeight NOTIFY densityChanged FINAL)

public:
    // Settings keys.
    static constexpr const char* stateKey = "appTheme.state.v2";
    static constexpr const char* profilesKey = "appTheme.profiles.v2";
    static constexpr const char* glassEraKey = "appTheme.builtins.glassEra";
    static constexpr const char* accentLightKey = "theme.accent.light";
    static constexpr const char* accentDarkKey = "theme.accent.dark";
    static constexpr const char* glassVariantKey = "theme.glassVariant";
    static constexpr const char* glassTintKey = "theme.glassTint";
    static constexpr const char* glassTintStrengthKey = "theme.glassTintStrength";
    static constexpr const char* composerTintHexKey = "chat.composer.glassTintHex";
    static constexpr const char* composerTintOpacityKey = "chat.composer.glassTintOpacity";

    // The instance the kit uses everywhere, made on first use over the
    // standard user defaults; lives until the process ends.
    static AppTheme& shared();
    static AppTheme* create(QQmlEngine*, QJSEngine*);
    // The theme an item draws with: the nearest `Environment.theme` written
    // above it, else the shared instance. QML reads `Environment.theme`.
    static AppTheme& of(QObject* item);

    // A store over the given defaults; loads every setting at once. Any
    // instance reads and writes the same keys; none observes another's writes.
    explicit AppTheme(UserDefaults& defaults, QObject* parent = nullptr);
    ~AppTheme() override;

    // Light-half replacements of accent presets (see colorroles.h).
    static QHash<AppAccentColor, QColor>& accentLightOverrides();
    // Readers of the accent keys: nothing when the key holds no data or the
    // data is not an accent choice. The writer writes nothing when encoding fails.
    static std::optional<AccentChoice> loadAccentChoice(const UserDefaults& defaults, const QString& key);
    static void saveAccentChoice(UserDefaults& defaults, const AccentChoice& choice, const QString& key);

    // ---- Stored settings ----
    Density density() const { return m_density; }
    void setDensity(Density density);
    PanelStyle sidebar() const { return m_sidebar; }
    void setSidebar(const PanelStyle& style);
    PanelStyle center() const { return m_center; }
    void setCenter(const PanelStyle& style);
    PanelStyle assistant() const { return m_assistant; }
    void setAssistant(const PanelStyle& style);
    PanelStyle header() const { return m_header; }
    void setHeader(const PanelStyle& style);
    // Changes one panel's style in place: always notifies and writes the state.
    void editStyle(Panel panel, const std::function<void(PanelStyle&)>& edit);

    const QList<ThemeProfile>& profiles() const { return m_profiles; }
    void setProfiles(const QList<ThemeProfile>& profiles);
    // Edits the list in place: always notifies and writes the list.
    void editProfiles(const std::function<void(QList<ThemeProfile>&)>& edit);
    QVariantList profilesVariant() const;

    AppearanceMode appearance() const { return m_appearance; }
    void setAppearance(AppearanceMode mode);
    SurfaceStyle surfaceStyle() const { return m_surfaceStyle; }
    void setSurfaceStyle(SurfaceStyle style);
    AppTextSize textSize() const { return m_textSize; }
    void setTextSize(AppTextSize size);
    double surfaceOpacity() const { return m_surfaceOpacity; }
    void setSurfaceOpacity(double value);
    double scaleBase() const { return m_scaleBase; }
    void setScaleBase(double value);
    double scaleRatio() const { return m_scaleRatio; }
    void setScaleRatio(double value);
    QString buttonKind() const { return m_buttonKind; }
    void setButtonKind(const QString& kind);
    QString buttonSize() const { return m_buttonSize; }
    void setButtonSize(const QString& size);
    double buttonRadius() const { return m_buttonRadius; }
    void setButtonRadius(double value);
    AppAccentColor accentColor() const { return m_accentColor; }
    // Also resets both per-appearance accents to the preset, even when unchanged.
    void setAccentColor(AppAccentColor accent);
    AccentChoice accentLight() const { return m_accentLight; }
    void setAccentLight(const AccentChoice& choice);
    AccentChoice accentDark() const { return m_accentDark; }
    void setAccentDark(const AccentChoice& choice);
    OrviaGlassVariant glassVariant() const { return m_glassVariant; }
    void setGlassVariant(OrviaGlassVariant variant);
    std::optional<QString> glassTintHex() const { return m_glassTintHex; }
    void setGlassTintHex(const std::optional<QString>& hex);
    double glassTintStrength() const { return m_glassTintStrength; }
    void setGlassTintStrength(double value);
    std::optional<QString> composerTintHex() const { return m_composerTintHex; }
    void setComposerTintHex(const std::optional<QString>& hex);
    double composerTintStrength() const { return m_composerTintStrength; }
    void setComposerTintStrength(double value);
    WallpaperKind wallpaperKind() const { return m_wallpaperKind; }
    void setWallpaperKind(WallpaperKind kind);
    WallpaperGradient wallpaperGradient() const { return m_wallpaperGradient; }
    void setWallpaperGradient(WallpaperGradient gradient);
    std::optional<QString> wallpaperPath() const { return m_wallpaperPath; }
    void setWallpaperPath(const std::optional<QString>& path);
    double wallpaperDim() const { return m_wallpaperDim; }
    void setWallpaperDim(double value);
    WallpaperFill wallpaperFill() const { return m_wallpaperFill; }
    void setWallpaperFill(WallpaperFill fill);
    std::optional<QString> wallpaperFolder() const { return m_wallpaperFolder; }
    void setWallpaperFolder(const std::optional<QString>& folder);
    double wallpaperInterval() const { return m_wallpaperInterval; }
    void setWallpaperInterval(double seconds);
    bool wallpaperShuffle() const { return m_wallpaperShuffle; }
    void setWallpaperShuffle(bool on);
    double cornerRadius() const { return 5; }
    std::optional<QString> successHex() const { return m_successHex; }
    void setSuccessHex(const std::optional<QString>& hex);
    std::optional<QString> warningHex() const { return m_warningHex; }
    void setWarningHex(const std::optional<QString>& hex);
    std::optional<QString> dangerHex() const { return m_dangerHex; }
    void setDangerHex(const std::optional<QString>& hex);
    std::optional<QString> runningHex() const { return m_runningHex; }
    void setRunningHex(const std::optional<QString>& hex);
    std::optional<QString> idleHex() const { return m_idleHex; }
    void setIdleHex(const std::optional<QString>& hex);

    // QML forms of the optional texts.
    QVariant glassTintHexVariant() const;
    void setGlassTintHexVariant(const QVariant& v);
    QVariant composerTintHexVariant() const;
    void setComposerTintHexVariant(const QVariant& v);
    QVariant wallpaperPathVariant() const;
    void setWallpaperPathVariant(const QVariant& v);
    QVariant wallpaperFolderVariant() const;
    void setWallpaperFolderVariant(const QVariant& v);
    QVariant successHexVariant() const;
    void setSuccessHexVariant(const QVariant& v);
    QVariant warningHexVariant() const;
    void setWarningHexVariant(const QVariant& v);
    QVariant dangerHexVariant() const;
    void setDangerHexVariant(const QVariant& v);
    QVariant runningHexVariant() const;
    void setRunningHexVariant(const QVariant& v);
    QVariant idleHexVariant() const;
    void setIdleHexVariant(const QVariant& v);

    // ---- Computed values ----
    ThemeScale scale() const { return ThemeScale{m_scaleBase, m_scaleRatio}; }
    bool isDark() const { return m_dark; }
    // Sets the colour scheme the colour properties resolve in. Follows the
    // effective appearance on its own; tests and previews may pin it.
    void setDark(bool dark);
    QColor successColor() const;
    QColor warningColor() const;
    QColor dangerColor() const;
    QColor runningColor() const;
    QColor idleColor() const;
    std::optional<QColor> glassTintColor() const;
    std::optional<QColor> composerTintColor() const;
    QColor glassTintColorOrInvalid() const { return glassTintColor().value_or(QColor()); }
    QColor composerTintColorOrInvalid() const { return composerTintColor().value_or(QColor()); }
    QColor currentAccent() const { return accent(m_dark); }
    ResolvedPalette currentPalette() const { return resolvedPalette(m_dark); }
    QColor windowBackground() const;
    QColor separator() const;
    QColor textPrimary() const;
    QColor textSecondary() const;
    QColor textTertiary() const;
    double textScale() const;
    double widthFactor() const;

    // Colour roles of a colour scheme.
    Q_INVOKABLE QColor accent(bool dark) const;
    Q_INVOKABLE orvia::ResolvedPalette resolvedPalette(bool dark) const;
    Q_INVOKABLE QList<QColor> chartPalette(bool dark) const;
    // One colour role in a colour scheme.
    Q_INVOKABLE QColor role(orvia::ColorTokens::ColorToken token, bool dark) const {
        return resolvedPalette(dark).color(token);
    }
    Q_INVOKABLE static QColor contrastInk(const QColor& fill) { return orvia::contrastInk(fill); }
    Q_INVOKABLE static double relativeLuminance(const QColor& c) { return orvia::relativeLuminance(c); }
    Q_INVOKABLE static QColor readableInk(const QColor& ink, const QColor& ground, double minimum) {
        return orvia::readableInk(ink, ground, minimum);
    }

    // Density metrics.
    double spacingXXS() const { return compact() ? 2 : 4; }
    double spacingXS() const { return compact() ? 6 : 8; }
    double spacingS() const { return compact() ? 10 : 12; }
    double spacingM() const { return compact() ? 12 : 16; }
    double rowHeight() const { return compact() ? 34 : 42; }
    double controlHeight() const { return compact() ? 26 : 32; }
    double barHeight() const { return compact() ? 48 : 56; }

    // ---- Panels ----
    Q_INVOKABLE orvia::PanelStyle style(orvia::Panels::Panel panel) const;
    Q_INVOKABLE double opacity(orvia::Panels::Panel panel) const { return style(panel).opacity; }
    Q_INVOKABLE void setStyle(const orvia::PanelStyle& style, orvia::Panels::Panel panel);
    // The style a panel is drawn with when all panels are drawn together.
    Q_INVOKABLE orvia::PanelStyle effectiveStyle(orvia::Panels::Panel panel) const;
    bool headerOverridesPanels() const;
    // Fill alpha of a tint at a panel opacity: (1 − opacity) × 0.5 + 0.45.
    Q_INVOKABLE static double tintAlpha(double opacity) { return (1 - opacity) * 0.5 + 0.45; }
    // Role name -> default hex ("success" "#34C759", ...).
    Q_INVOKABLE static QVariantMap defaultRoleHexes();
    // The six panel-tint presets as {name, hex}.
    Q_INVOKABLE static QVariantList panelTintPresetList();

    // ---- Profiles ----
    Q_INVOKABLE orvia::ThemeProfile snapshot(const QString& name) const;
    Q_INVOKABLE void apply(const orvia::ThemeProfile& profile);
    Q_INVOKABLE orvia::ThemeProfile saveProfile(const QString& name);
    Q_INVOKABLE void deleteProfile(const orvia::ThemeProfile& profile);
    Q_INVOKABLE bool isCurrent(const orvia::ThemeProfile& profile) const;
    // Pretty-printed JSON with sorted keys and "format": 2; nothing when a
    // number cannot be written.
    std::optional<QByteArray> exportCurrent(const QString& name) const;
    std::optional<QByteArray> exportData(const ThemeProfile& profile) const;
    // Adds a decoded profile under a fresh id and a free name ("Obsidian 2",
    // "Obsidian 3", …), then applies it when asked. Data that is not a
    // profile (or is larger than 1 MiB) changes nothing; `error` says why.
    std::optional<ThemeProfile> importProfile(const QByteArray& data, bool apply, QString* error = nullptr);
    std::optional<ThemeProfile> decodeProfile(const QByteArray& data) const;
    bool applyProfileData(const QByteArray& data);
    // Files: the export goes to a uniquely named temporary file beside the
    // target and is renamed into place, so a failed export never harms an
    // existing file and no other file in the folder is touched. Each returns
    // an empty text on success, else the user's error text.
    Q_INVOKABLE QString exportProfileFile(const orvia::ThemeProfile& profile, const QString& path) const;
    Q_INVOKABLE QString importProfileFile(const QString& path, bool apply);

    // An app's opening position: assigns each given setting ("surfaceStyle",
    // "surfaceOpacity", "glassVariant", "accentColor", "appearance") only when
    // the user never chose it (its key is absent).
    Q_INVOKABLE void applyAppDefaults(const QVariantMap& defaults);

    static constexpr qint64 maxProfileFileBytes = 1 << 20;

signals:
    void densityChanged();
    void sidebarChanged();
    void centerChanged();
    void assistantChanged();
    void headerChanged();
    void profilesChanged();
    void appearanceChanged();
    void surfaceStyleChanged();
    void textSizeChanged();
    void surfaceOpacityChanged();
    void scaleBaseChanged();
    void scaleRatioChanged();
    void buttonKindChanged();
    void buttonSizeChanged();
    void buttonRadiusChanged();
    void accentColorChanged();
    void accentLightChanged();
    void accentDarkChanged();
    void glassVariantChanged();
    void glassTintHexChanged();
    void glassTintStrengthChanged();
    void composerTintHexChanged();
    void composerTintStrengthChanged();
    void wallpaperKindChanged();
    void wallpaperGradientChanged();
    void wallpaperPathChanged();
    void wallpaperDimChanged();
    void wallpaperFillChanged();
    void wallpaperFolderChanged();
    void wallpaperIntervalChanged();
    void wallpaperShuffleChanged();
    void successHexChanged();
    void warningHexChanged();
    void dangerHexChanged();
    void runningHexChanged();
    void idleHexChanged();
    void scaleChanged();
    void colorsChanged();

private:
    void load();  // start-up: settings, current look, migration, profiles, accents
    void loadSettings();
    void loadCurrentLook();
    void loadProfiles();
    void seedAccents();
    void persistState();
    void persistProfiles();
    bool compact() const { return m_density == Density::Compact; }
    PanelStyle& styleRef(Panel panel);
    void followAppearance();

    UserDefaults& m_defaults;
    bool m_dark = false;

    Density m_density = Density::Comfortable;
    PanelStyle m_sidebar;
    PanelStyle m_center;
    PanelStyle m_assistant;
    PanelStyle m_header;
    QList<ThemeProfile> m_profiles;
    AppearanceMode m_appearance = AppearanceMode::System;
    SurfaceStyle m_surfaceStyle = SurfaceStyle::Standard;
    AppTextSize m_textSize = AppTextSize::Standard;
    double m_surfaceOpacity = 0.3;
    double m_scaleBase = ThemeScale::defaultBase;
    double m_scaleRatio = ThemeScale::defaultRatio;
    QString m_buttonKind = QStringLiteral("glass");
    QString m_buttonSize = QStringLiteral("medium");
    double m_buttonRadius = 0;
    AppAccentColor m_accentColor = AppAccentColor::System;
    AccentChoice m_accentLight;
    AccentChoice m_accentDark;
    OrviaGlassVariant m_glassVariant = OrviaGlassVariant::Regular;
    std::optional<QString> m_glassTintHex;
    double m_glassTintStrength = 0.35;
    std::optional<QString> m_composerTintHex;
    double m_composerTintStrength = 0.18;
    WallpaperKind m_wallpaperKind = WallpaperKind::None;
    WallpaperGradient m_wallpaperGradient = WallpaperGradient::Aurora;
    std::optional<QString> m_wallpaperPath;
    double m_wallpaperDim = 0;
    WallpaperFill m_wallpaperFill = WallpaperFill::Fill;
    std::optional<QString> m_wallpaperFolder;
    double m_wallpaperInterval = 900;
    bool m_wallpaperShuffle = true;
    std::optional<QString> m_successHex;
    std::optional<QString> m_warningHex;
    std::optional<QString> m_dangerHex;
    std::optional<QString> m_runningHex;
    std::optional<QString> m_idleHex;
};

}  // namespace orvia
