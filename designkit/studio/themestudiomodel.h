// The theme studio's state: which optional parts the host window renders,
// the eleven editable targets with their texts, the selected and hovered
// target, the name typed for a new theme, and the studio's file actions
// (theme export and import, the custom wallpaper image).
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <optional>

#include "apptheme.h"

namespace orvia {

namespace StudioTargets {
Q_NAMESPACE
QML_NAMED_ELEMENT(StudioTarget)
// In chooser order.
enum class Target { App, Profiles, Wallpaper, Sidebar, Header, Main, Assistant, Surfaces, Composer, Buttons, Status };
Q_ENUM_NS(Target)
}  // namespace StudioTargets
using StudioTargets::Target;

// The texts one target carries.
struct StudioTargetInfo {
    Target target;
    QString raw;         // "main"; also ends the chip's object name
    QString title;       // chips, hover badge, "Edit …" action
    QString panelTitle;  // editor heading
    QString symbol;      // symbol name (platform/symbols)
    QString summary;     // one line under the heading
};

// Every target, in chooser order.
const QList<StudioTargetInfo>& studioTargets();
const StudioTargetInfo& studioTarget(Target target);
// Exact match only: "main" gives Main, "Main" or " main" nothing.
std::optional<Target> studioTargetFromRaw(QStringView raw);

// The studio's texts and value conversions for QML: `StudioValues.percentReadout(0.35)`.
class StudioValues : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // {target, raw, title, panelTitle, symbol, summary} of a target.
    Q_INVOKABLE static QVariantMap targetInfo(orvia::StudioTargets::Target target);
    // Readouts truncate toward zero; a value with no whole-number form reads "—".
    Q_INVOKABLE static QString percentReadout(double value);  // 0.35 → "35%"
    Q_INVOKABLE static QString pointReadout(double value);    // 15.75 → "15pt"
    Q_INVOKABLE static QString radiusReadout(double value);   // 0 → "auto", 12.7 → "12"
    Q_INVOKABLE static QString spokenPercent(double value);   // 0.3 → "30 percent"
    Q_INVOKABLE static QString textSizeDescription(orvia::AppTextSizes::AppTextSize size);
    // The Ratio menu: [{name, value}] "Golden φ", "Root 2", "Plastic ρ".
    Q_INVOKABLE static QVariantList namedRatios();
    // Index of the option whose value equals `value` exactly, else -1.
    Q_INVOKABLE static int optionIndex(const QVariantList& options, const QVariant& value);
    // "glassProminent" → "Glassprominent": first letter of each word upper case.
    Q_INVOKABLE static QString capitalized(const QString& raw);
    // The slideshow intervals: [{name, value}] "1 min" … "1 hour".
    Q_INVOKABLE static QVariantList slideIntervals();
    // A colour as "#RRGGBB" (upper case), or undefined when it has none.
    Q_INVOKABLE static QVariant hexOf(const QColor& color);
    // The colour of a stored hex text, else `fallback` (unset or unreadable).
    Q_INVOKABLE static QColor colorOf(const QVariant& hex, const QColor& fallback);
    // A panel tint swatch is selected when both hexes are unset, or both are
    // set and equal letter for letter.
    Q_INVOKABLE static bool sameTint(const QVariant& stored, const QVariant& swatch);
    // Writes one panel's whole style to the shared theme.
    Q_INVOKABLE static void writePanelStyle(orvia::Panels::Panel panel, const QVariant& tintHex, double opacity);
    // The colour of an accent preset in a colour scheme.
    Q_INVOKABLE static QColor accentColor(orvia::AppAccentColors::AppAccentColor accent, bool dark);
    // Menu options [{name, value}] of a ThemeVocabulary list: the name is the
    // raw value (capitalised the platform's way when asked), the value the
    // case, or its raw value when `rawValues`.
    Q_INVOKABLE static QVariantList menuOptions(const QVariantList& vocabulary, bool capitalize = false,
                                                bool rawValues = false);
    // Segmented options [{value, text}] of a ThemeVocabulary list (its titles).
    Q_INVOKABLE static QVariantList segmentOptions(const QVariantList& vocabulary);
    // The file name of a path ("" for none).
    Q_INVOKABLE static QString fileName(const QVariant& path);
};

class ThemeStudioModel : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    enum Feature {
        NoFeatures = 0,
        WallpaperFeature = 1,
        AssistantPanelFeature = 2,
        HeaderBarFeature = 4,
        DensityFeature = 8,
        AllFeatures = 15,
    };
    Q_DECLARE_FLAGS(Features, Feature)
    Q_FLAG(Features)

private:
    // Fixed by the host when it creates the studio; default every feature.
    Q_PROPERTY(Features features READ features WRITE setFeatures NOTIFY featuresChanged FINAL)
    Q_PROPERTY(bool hasWallpaper READ hasWallpaper NOTIFY featuresChanged FINAL)
    Q_PROPERTY(bool hasAssistantPanel READ hasAssistantPanel NOTIFY featuresChanged FINAL)
    Q_PROPERTY(bool hasHeaderBar READ hasHeaderBar NOTIFY featuresChanged FINAL)
    Q_PROPERTY(bool hasDensity READ hasDensity NOTIFY featuresChanged FINAL)
    // One map per offered target: {target, raw, title, panelTitle, symbol, summary}.
    Q_PROPERTY(QVariantList availableTargets READ availableTargetList NOTIFY featuresChanged FINAL)
    Q_PROPERTY(orvia::StudioTargets::Target selected READ selected WRITE select NOTIFY selectedChanged FINAL)
    // The selected target's texts, as one map of availableTargets.
    Q_PROPERTY(QVariantMap selectedInfo READ selectedInfo NOTIFY selectedChanged FINAL)
    // The target under the pointer, or -1.
    Q_PROPERTY(int hovered READ hovered NOTIFY hoveredChanged FINAL)
    Q_PROPERTY(QString newThemeName READ newThemeName WRITE setNewThemeName NOTIFY newThemeNameChanged FINAL)
    Q_PROPERTY(bool canSave READ canSave NOTIFY newThemeNameChanged FINAL)
    // The last export's failure for the user; empty after a good or cancelled one.
    Q_PROPERTY(QString exportError READ exportError NOTIFY exportErrorChanged FINAL)
    // Counts changes of what marks a saved theme as the current look
    // (density and the four panel styles), for bindings to depend on.
    Q_PROPERTY(int lookRevision READ lookRevision NOTIFY lookRevisionChanged FINAL)
    // The theme the studio edits; default the shared one.
    Q_PROPERTY(orvia::AppTheme* theme READ theme WRITE setTheme NOTIFY themeChanged FINAL)

public:
    explicit ThemeStudioModel(QObject* parent = nullptr);

    Features features() const { return m_features; }
    void setFeatures(Features features);
    bool hasWallpaper() const { return m_features.testFlag(WallpaperFeature); }
    bool hasAssistantPanel() const { return m_features.testFlag(AssistantPanelFeature); }
    bool hasHeaderBar() const { return m_features.testFlag(HeaderBarFeature); }
    bool hasDensity() const { return m_features.testFlag(DensityFeature); }

    static QList<Target> availableTargets(Features features);
    QVariantList availableTargetList() const;

    Target selected() const { return m_selected; }
    // Offered targets only; selecting the selected one changes nothing.
    void select(Target target);
    QVariantMap selectedInfo() const;
    int hovered() const { return m_hovered; }
    Q_INVOKABLE void hoverEnter(orvia::StudioTargets::Target target);
    // Clears the hover only when it still names this target.
    Q_INVOKABLE void hoverLeave(orvia::StudioTargets::Target target);

    QString newThemeName() const { return m_newThemeName; }
    void setNewThemeName(const QString& name);
    bool canSave() const { return !trimBlanks(m_newThemeName).isEmpty(); }
    // Saves the current look under the trimmed name and empties the field.
    Q_INVOKABLE bool saveTheme();

    // Asks where to write the theme and writes it (temporary file renamed
    // into place); a failure is kept in exportError, a cancel says nothing.
    Q_INVOKABLE void exportTheme(const orvia::ThemeProfile& profile);
    // Asks for a theme file and adds it applied; anything else changes nothing.
    Q_INVOKABLE void importTheme();
    // Asks for an image and makes it the custom wallpaper (placeWallpaperImage).
    Q_INVOKABLE void chooseWallpaperImage();
    // Asks for the slideshow folder.
    Q_INVOKABLE void chooseWallpaperFolder();
    QString exportError() const { return m_exportError; }

    int lookRevision() const { return m_lookRevision; }
    AppTheme* theme() const { return m_theme; }
    void setTheme(AppTheme* theme);

    // ---- Texts and rules ----
    // Spaces and tabs off both ends; line breaks stay.
    static QString trimBlanks(const QString& text);
    // "Dusk" → "Dusk.json"; a "/" in the name becomes "-".
    static QString exportFileName(const QString& themeName);
    // The custom wallpaper folder: <data folder>/<host id or "OrviaDesignKit">/wallpaper.
    static QString wallpaperFolder();
    // Copies `chosen` into `folder` under its own name: first to a temporary
    // name beside it, then the file of that name (if any) goes to the Trash
    // and the copy takes its place. Returns the path the wallpaper should
    // use: the copy, or `chosen` itself when it already lies there or any
    // step fails (the folder is then left as it was).
    static QString placeWallpaperImage(const QString& chosen, const QString& folder);

signals:
    void featuresChanged();
    void selectedChanged();
    void hoveredChanged();
    void newThemeNameChanged();
    void exportErrorChanged();
    void themeChanged();
    void lookRevisionChanged();

private:
    bool offered(Target target) const;
    void setExportError(const QString& text);
    void watchLook();

    Features m_features = AllFeatures;
    Target m_selected = Target::App;
    int m_hovered = -1;
    QString m_newThemeName;
    QString m_exportError;
    QPointer<AppTheme> m_theme;
    int m_lookRevision = 0;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(ThemeStudioModel::Features)

}  // namespace orvia
