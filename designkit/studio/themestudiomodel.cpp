/*
 * Holds the theme studio's target table and ThemeStudioModel, which tracks the host's features,
 * the selected and hovered target and the name typed for a new theme. The model bumps lookRevision
 * whenever its AppTheme reports a look change, and it routes export, import and wallpaper choices
 * through file dialogs to that theme. StudioValues gathers static conversions and texts for QML.
 * Targets the host's features rule out are never offered or kept selected.
 */
#include "themestudiomodel.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QStandardPaths>

#include "colorroles.h"
#include "filedialogs.h"
#include "hexcolor.h"
#include "modelcatalog.h"
#include "themesettings.h"
#include "trash.h"

namespace orvia {

// Rows must follow the Target enum's order, because studioTarget indexes this list by the enum's
// integer value.
const QList<StudioTargetInfo>& studioTargets() {
    static const QList<StudioTargetInfo> table{
        {Target::App, QStringLiteral("app"), QStringLiteral("Whole app"), QStringLiteral("Whole app"),
         QStringLiteral("macwindow"), QStringLiteral("Colour scheme, accent, text size and spacing apply everywhere.")},
        {Target::Profiles, QStringLiteral("profiles"), QStringLiteral("Themes"), QStringLiteral("Saved themes"),
         QStringLiteral("paintpalette"), QStringLiteral("A saved theme bundles every setting on this page.")},
        {Target::Wallpaper, QStringLiteral("wallpaper"), QStringLiteral("Wallpaper"), QStringLiteral("Wallpaper"),
         QStringLiteral("photo"),
         QStringLiteral("Drawn behind the panels. Glass and translucent panels let it through.")},
        {Target::Sidebar, QStringLiteral("sidebar"), QStringLiteral("Sidebar"), QStringLiteral("Sidebar"),
         QStringLiteral("sidebar.left"), QStringLiteral("The navigation column on the left.")},
        {Target::Header, QStringLiteral("header"), QStringLiteral("Header bar"), QStringLiteral("Header bar"),
         QStringLiteral("rectangle.topthird.inset.filled"),
         QStringLiteral("Tab strips and panel title bars. With no tint, each bar follows its panel.")},
        {Target::Main, QStringLiteral("main"), QStringLiteral("Main panel"), QStringLiteral("Main panel"),
         QStringLiteral("rectangle.center.inset.filled"), QStringLiteral("The large centre panel.")},
        {Target::Assistant, QStringLiteral("assistant"), QStringLiteral("Assistant"), QStringLiteral("Assistant panel"),
         QStringLiteral("sidebar.right"), QStringLiteral("The column on the right.")},
        {Target::Surfaces, QStringLiteral("surfaces"), QStringLiteral("Cards"), QStringLiteral("Cards & surfaces"),
         QStringLiteral("square.on.square"), QStringLiteral("Cards, lists and grouped rows inside the panels.")},
        {Target::Composer, QStringLiteral("composer"), QStringLiteral("Message box"), QStringLiteral("Message box"),
         QStringLiteral("text.bubble"), QStringLiteral("Every chat input shares this glass.")},
        {Target::Buttons, QStringLiteral("buttons"), QStringLiteral("Buttons"), QStringLiteral("Buttons"),
         QStringLiteral("capsule"), QStringLiteral("The default for buttons that follow the theme.")},
        {Target::Status, QStringLiteral("status"), QStringLiteral("Status"), QStringLiteral("Status colours"),
         QStringLiteral("circle.hexagongrid"),
         QStringLiteral("Status dots, badges, confirm and destructive buttons, chart series.")},
    };
    return table;
}

// The enum's value is the row index, so this depends on the table's order.
const StudioTargetInfo& studioTarget(Target target) { return studioTargets().at(static_cast<int>(target)); }

// A linear scan with case-sensitive, untrimmed comparison against each raw name.
std::optional<Target> studioTargetFromRaw(QStringView raw) {
    for (const StudioTargetInfo& info : studioTargets()) {
        if (info.raw == raw) return info.target;
    }
    return std::nullopt;
}

// Starts on the shared theme and wires the revision signals at once, so lookRevision counts from
// construction.
ThemeStudioModel::ThemeStudioModel(QObject* parent) : QObject(parent), m_theme(&AppTheme::shared()) { watchLook(); }

// With no theme there is nothing to watch. Otherwise each of the six signals bumps the counter,
// and the connections use this as context so they end with the model.
void ThemeStudioModel::watchLook() {
    if (!m_theme) return;
    const auto bump = [this] {
        ++m_lookRevision;
        emit lookRevisionChanged();
    };
    for (auto signal : {&AppTheme::densityChanged, &AppTheme::sidebarChanged, &AppTheme::centerChanged,
                        &AppTheme::assistantChanged, &AppTheme::headerChanged, &AppTheme::profilesChanged})
        connect(m_theme, signal, this, bump);
}

// Example: dropping WallpaperFeature while Wallpaper is selected emits featuresChanged, then
// resets the selection to App and emits selectedChanged.
void ThemeStudioModel::setFeatures(Features features) {
    if (features == m_features) return;
    m_features = features;
    emit featuresChanged();
    // The selection always names an offered target.
    if (!offered(m_selected)) {
        m_selected = Target::App;
        emit selectedChanged();
    }
}

// Only three targets depend on a flag, and DensityFeature removes none. Features of
// WallpaperFeature alone leave nine of the eleven targets, without Header and Assistant.
QList<Target> ThemeStudioModel::availableTargets(Features features) {
    QList<Target> list;
    for (const StudioTargetInfo& info : studioTargets()) {
        if (info.target == Target::Wallpaper && !features.testFlag(WallpaperFeature)) continue;
        if (info.target == Target::Header && !features.testFlag(HeaderBarFeature)) continue;
        if (info.target == Target::Assistant && !features.testFlag(AssistantPanelFeature)) continue;
        list.append(info.target);
    }
    return list;
}

// The target travels as a plain int inside the map.
QVariantMap StudioValues::targetInfo(Target target) {
    const StudioTargetInfo& info = studioTarget(target);
    return {{QStringLiteral("target"), QVariant::fromValue(static_cast<int>(info.target))},
            {QStringLiteral("raw"), info.raw},
            {QStringLiteral("title"), info.title},
            {QStringLiteral("panelTitle"), info.panelTitle},
            {QStringLiteral("symbol"), info.symbol},
            {QStringLiteral("summary"), info.summary}};
}

QVariantList ThemeStudioModel::availableTargetList() const {
    QVariantList list;
    for (Target target : availableTargets(m_features)) list.append(StudioValues::targetInfo(target));
    return list;
}

// Rebuilds the offered list from the current features on every call.
bool ThemeStudioModel::offered(Target target) const { return availableTargets(m_features).contains(target); }

// A request for a target that is not offered is dropped silently, including property writes from
// QML.
void ThemeStudioModel::select(Target target) {
    if (target == m_selected || !offered(target)) return;
    m_selected = target;
    emit selectedChanged();
}

QVariantMap ThemeStudioModel::selectedInfo() const { return StudioValues::targetInfo(m_selected); }

// m_hovered keeps the enum as an int so that -1 can mean none.
void ThemeStudioModel::hoverEnter(Target target) {
    const int value = static_cast<int>(target);
    if (m_hovered == value) return;
    m_hovered = value;
    emit hoveredChanged();
}

void ThemeStudioModel::hoverLeave(Target target) {
    // A region entered meanwhile keeps the hover, whatever order the
    // pointer's exit and entry arrive in.
    if (m_hovered != static_cast<int>(target)) return;
    m_hovered = -1;
    emit hoveredChanged();
}

void ThemeStudioModel::setNewThemeName(const QString& name) {
    if (name == m_newThemeName) return;
    m_newThemeName = name;
    emit newThemeNameChanged();
}

// Fails without touching the field when the trimmed name is empty or there is no theme; the field
// is cleared only after a save.
bool ThemeStudioModel::saveTheme() {
    const QString name = trimBlanks(m_newThemeName);
    if (name.isEmpty() || !m_theme) return false;
    m_theme->saveProfile(name);
    setNewThemeName(QString());
    return true;
}

void ThemeStudioModel::setExportError(const QString& text) {
    if (text == m_exportError) return;
    m_exportError = text;
    emit exportErrorChanged();
}

// When the theme cannot produce data for the profile, no dialog opens and exportError keeps its
// old text. A cancel clears it, and otherwise it takes whatever exportProfileFile returns.
void ThemeStudioModel::exportTheme(const ThemeProfile& profile) {
    if (!m_theme || !m_theme->exportData(profile)) return;
    const QString path = orvia::chooseSaveFile(tr("Export Theme"), exportFileName(profile.name),
                                               {tr("Theme files (*.json)")});
    if (path.isEmpty()) {
        setExportError(QString());
        return;
    }
    setExportError(m_theme->exportProfileFile(profile, path));
}

void ThemeStudioModel::importTheme() {
    const QString path = orvia::chooseFile(tr("Import Theme"), {tr("Theme files (*.json)")});
    if (path.isEmpty() || !m_theme) return;
    // A file that is not a theme, or cannot be read, changes nothing and
    // says nothing.
    m_theme->importProfileFile(path, true);
}

// The picked file is first copied into the wallpaper folder. The theme then stores the path
// placeWallpaperImage returns, which may be the original.
void ThemeStudioModel::chooseWallpaperImage() {
    const QString chosen = orvia::chooseFile(
        tr("Choose Wallpaper"), {tr("Images (*.png *.jpg *.jpeg *.gif *.heic *.heif *.webp *.bmp *.tif *.tiff)")});
    if (chosen.isEmpty() || !m_theme) return;
    m_theme->setWallpaperPath(placeWallpaperImage(chosen, wallpaperFolder()));
}

// Only the first folder chosen is used.
void ThemeStudioModel::chooseWallpaperFolder() {
    const QStringList folders = orvia::chooseFolders(tr("Choose Slideshow Folder"), false);
    if (folders.isEmpty() || folders.first().isEmpty() || !m_theme) return;
    m_theme->setWallpaperFolder(folders.first());
}

// Drops every connection from the old theme to this model before wiring the new one. A null theme
// gets no connections, and the revision bumps because the look now comes from another theme.
void ThemeStudioModel::setTheme(AppTheme* theme) {
    if (theme == m_theme) return;
    if (m_theme) disconnect(m_theme, nullptr, this, nullptr);
    m_theme = theme;
    watchLook();
    emit themeChanged();
    ++m_lookRevision;
    emit lookRevisionChanged();
}

QString ThemeStudioModel::trimBlanks(const QString& text) { return ModelCatalog::trimSpacesAndTabs(text); }

// Example: "Dusk/Night" gives "Dusk-Night.json"; other characters are kept as they are.
QString ThemeStudioModel::exportFileName(const QString& themeName) {
    QString name = themeName;
    name.replace(u'/', u'-');
    return name + QStringLiteral(".json");
}

// The readouts are the theme settings page's: one rule for both.
QString StudioValues::percentReadout(double value) { return themesettings::percentReadout(value); }

// Example: 15.75 has a whole-number form of 15 and reads "15pt"; a value with none takes
// wholeText's text instead.
QString StudioValues::pointReadout(double value) {
    const auto whole = themesettings::wholeNumber(value);
    return whole ? QString::number(*whole) + QStringLiteral("pt") : themesettings::wholeText(value);
}

QString StudioValues::radiusReadout(double value) { return themesettings::radiusReadout(value); }

QString StudioValues::spokenPercent(double value) { return themesettings::spokenPercent(value); }

// The trailing return covers an integer outside the enum's cases.
QString StudioValues::textSizeDescription(AppTextSize size) {
    switch (size) {
    case AppTextSize::Standard: return QStringLiteral("The system size — what every other app uses.");
    case AppTextSize::Large: return QStringLiteral("A step up, with a wider reading column to match.");
    case AppTextSize::Larger: return QStringLiteral("Noticeably larger — comfortable across the room.");
    case AppTextSize::Largest: return QStringLiteral("Accessibility size. Dense screens will scroll more.");
    }
    return {};
}

QVariantList StudioValues::namedRatios() {
    return {
        QVariantMap{{QStringLiteral("name"), QStringLiteral("Golden φ")}, {QStringLiteral("value"), 1.618033988749895}},
        QVariantMap{{QStringLiteral("name"), QStringLiteral("Root 2")}, {QStringLiteral("value"), 1.4142135623730951}},
        QVariantMap{{QStringLiteral("name"), QStringLiteral("Plastic ρ")},
                    {QStringLiteral("value"), 1.324717957244746}}};
}

QVariantList StudioValues::slideIntervals() {
    return {QVariantMap{{QStringLiteral("name"), QStringLiteral("1 min")}, {QStringLiteral("value"), 60.0}},
            QVariantMap{{QStringLiteral("name"), QStringLiteral("5 min")}, {QStringLiteral("value"), 300.0}},
            QVariantMap{{QStringLiteral("name"), QStringLiteral("15 min")}, {QStringLiteral("value"), 900.0}},
            QVariantMap{{QStringLiteral("name"), QStringLiteral("1 hour")}, {QStringLiteral("value"), 3600.0}}};
}

// When either side is a string, both compare as text; otherwise both compare as doubles. Example:
// value 300 as an int finds "5 min" in slideIntervals at index 1.
int StudioValues::optionIndex(const QVariantList& options, const QVariant& value) {
    for (int i = 0; i < options.size(); ++i) {
        const QVariant option = options.at(i).toMap().value(QStringLiteral("value"));
        if (option.typeId() == QMetaType::QString || value.typeId() == QMetaType::QString) {
            if (option.toString() == value.toString()) return i;
        } else if (option.toDouble() == value.toDouble()) {
            return i;
        }
    }
    return -1;
}

// Lower-cases everything, then upper-cases a letter that follows a non-letter, non-digit or starts
// the text. Example: "dark-mode 2x" gives "Dark-Mode 2x", since a digit ends the word start
// without being raised.
QString StudioValues::capitalized(const QString& raw) {
    QString out = raw.toLower();
    bool start = true;
    for (QChar& c : out) {
        if (c.isLetter() && start) c = c.toUpper();
        start = !c.isLetterOrNumber();
    }
    return out;
}

// Returns an invalid QVariant, undefined in QML, when hexString gives no text.
QVariant StudioValues::hexOf(const QColor& color) {
    const auto hex = hexString(color);
    return hex ? QVariant(*hex) : QVariant();
}

QColor StudioValues::colorOf(const QVariant& hex, const QColor& fallback) {
    if (!hex.isValid() || hex.isNull()) return fallback;
    return colorFromHex(hex.toString()).value_or(fallback);
}

// Both unset is a match, one set is not, and two set values compare as case-sensitive text.
bool StudioValues::sameTint(const QVariant& stored, const QVariant& swatch) {
    const bool storedSet = stored.isValid() && !stored.isNull();
    const bool swatchSet = swatch.isValid() && !swatch.isNull();
    if (!storedSet || !swatchSet) return storedSet == swatchSet;
    return stored.toString() == swatch.toString();
}

// Starts from a fresh PanelStyle, so every field not set here takes its default, and the result
// goes to AppTheme::shared() rather than to a model's theme.
void StudioValues::writePanelStyle(Panel panel, const QVariant& tintHex, double opacity) {
    PanelStyle style;
    if (tintHex.isValid() && !tintHex.isNull()) style.tintHex = tintHex.toString();
    style.opacity = opacity;
    AppTheme::shared().setStyle(style, panel);
}

QColor StudioValues::accentColor(AppAccentColor accent, bool dark) { return accentPresetColor(accent, dark); }

// Each entry's "raw" supplies the name, and its "value" is passed through unless rawValues asks
// for the raw text.
QVariantList StudioValues::menuOptions(const QVariantList& vocabulary, bool capitalize, bool rawValues) {
    QVariantList options;
    for (const QVariant& entry : vocabulary) {
        const QVariantMap map = entry.toMap();
        const QString raw = map.value(QStringLiteral("raw")).toString();
        options.append(
            QVariantMap{{QStringLiteral("name"), capitalize ? capitalized(raw) : raw},
                        {QStringLiteral("value"), rawValues ? QVariant(raw) : map.value(QStringLiteral("value"))}});
    }
    return options;
}

// The vocabulary's "title" becomes the segment text.
QVariantList StudioValues::segmentOptions(const QVariantList& vocabulary) {
    QVariantList options;
    for (const QVariant& entry : vocabulary) {
        const QVariantMap map = entry.toMap();
        options.append(QVariantMap{{QStringLiteral("value"), map.value(QStringLiteral("value"))},
                                   {QStringLiteral("text"), map.value(QStringLiteral("title"))}});
    }
    return options;
}

QString StudioValues::fileName(const QVariant& path) {
    if (!path.isValid() || path.isNull()) return {};
    return QFileInfo(path.toString()).fileName();
}

// Uses the desktop file name as the host id, falling back to the fixed name when that is empty.
QString ThemeStudioModel::wallpaperFolder() {
    QString host = QGuiApplication::desktopFileName();
    if (host.isEmpty()) host = QStringLiteral("OrviaDesignKit");
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return QDir(data).filePath(host + QStringLiteral("/wallpaper"));
}

// A chosen path that is not a regular file, such as a folder or a missing file, is returned
// unchanged.
QString ThemeStudioModel::placeWallpaperImage(const QString& chosen, const QString& folder) {
    const QFileInfo source(chosen);
    if (!source.isFile()) return chosen;
    // The result of mkpath is not checked; a folder that cannot be made shows up as a failed copy
    // below.
    QDir().mkpath(folder);
    const QString destination = QDir(folder).filePath(source.fileName());
    const QFileInfo existing(destination);
    // The file already at its place is used where it is.
    if (existing.exists() && existing.canonicalFilePath() == source.canonicalFilePath()) return destination;

    // Copy under a temporary name first, so a failed copy leaves the folder
    // (and the older file of that name) as it was.
    QString partial = destination + QStringLiteral(".partial");
    // Takes the first free name among ".partial", ".partial2", ".partial3" and so on, so a
    // leftover partial file is never overwritten.
    for (int n = 2; QFileInfo::exists(partial); ++n)
        partial = destination + QStringLiteral(".partial") + QString::number(n);
    if (!QFile::copy(chosen, partial)) {
        QFile::remove(partial);
        return chosen;
    }
    // exists() follows symlinks, so a dangling link reports false yet still holds the name;
    // isSymLink catches it so it goes to the Trash too.
    if (existing.exists() || existing.isSymLink()) {
        // If the old file cannot go to the Trash, the copy is dropped and the folder stays as it
        // was.
        if (!moveToTrash(destination).ok) {
            QFile::remove(partial);
            return chosen;
        }
    }
    // The rename happens only after the name is free. If it fails, the partial copy is removed and
    // the original path is used.
    if (!QFile::rename(partial, destination)) {
        QFile::remove(partial);
        return chosen;
    }
    return destination;
}

}  // namespace orvia
