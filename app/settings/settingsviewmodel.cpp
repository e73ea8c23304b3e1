/*
 * Keeps the Settings window's preferences in the shared standard user-defaults store. Getters read
 * the store on every call and setters write to it at once. A setter never emits a signal itself:
 * each write comes back through the store's valueChanged, and onKeyChanged turns the key into the
 * matching property's notify signal. The pickers map rows to values through the ChoiceLists, and
 * the `…Index` getters map the stored value back to a row.
 */
#include "settingsviewmodel.h"

#include "enginerunner.h"
#include "scanchoices.h"
#include "scandefaults.h"
#include "themestore.h"
#include "userdefaults.h"

namespace kelvaro::app {

namespace {

using orvia::UserDefaults;

// Key, default and change signal of each property.
struct IntKey {
    // The text key under which the value is stored in the user-defaults store.
    const char* key;
    // Returned by the getter while the key is absent or holds another type.
    qint64 fallback;
};

constexpr IntKey kScheme{"colorScheme", 0};
constexpr IntKey kSurface{"surface", 0};

// Writes unconditionally, even when the value is unchanged. Any notify signal comes only from the
// store's valueChanged.
void writeKey(const char* key, const QVariant& v) { UserDefaults::standard().setValue(QLatin1String(key), v); }

}  // namespace

SettingsViewModel::SettingsViewModel(QObject* parent)
    : QObject(parent), m_credentialNames(credentialNames().join(QStringLiteral(", "))) {
    // Without this connection no notify signal would fire, because the setters emit nothing.
    // Writes to the same standard store from elsewhere also arrive here.
    connect(&UserDefaults::standard(), &UserDefaults::valueChanged, this, &SettingsViewModel::onKeyChanged);
}

void SettingsViewModel::onKeyChanged(const QString& key) {
    using Flag = ScanDefaults::Flag;
    using Count = ScanDefaults::Count;
    // Keys that match no property are ignored. The `…Index` properties share these signals, so
    // minimumSizeIndex refreshes on defaultMinSizeChanged. The "colorScheme" and "surface" texts
    // below must stay equal to kScheme.key and kSurface.key.
    if (key == ScanDefaults::key(Count::minSize)) emit defaultMinSizeChanged();
    else if (key == ScanDefaults::key(Flag::includeHidden)) emit defaultIncludeHiddenChanged();
    else if (key == ScanDefaults::key(Flag::followSymlinks)) emit defaultFollowSymlinksChanged();
    else if (key == ScanDefaults::key(Count::threads)) emit threadCountChanged();
    else if (key == QLatin1String("deleteToTrash")) emit deleteToTrashChanged();
    else if (key == ScanDefaults::key(Flag::useSHA256)) emit useSHA256Changed();
    else if (key == ScanDefaults::key(Flag::ignoreBuildOutput)) emit ignoreBuildOutputChanged();
    else if (key == ScanDefaults::key(Flag::skipCredentials)) emit skipCredentialsChanged();
    else if (key == QLatin1String("colorScheme")) emit colorSchemePreferenceChanged();
    else if (key == QLatin1String("surface")) emit surfaceStyleChanged();
}

// Each expansion defines a getter that reads through storedInt with the key and default of `k`,
// and a setter that writes through writeKey.
#define KV_INT_PROPERTY(getter, setter, k)                                                           \
    qint64 SettingsViewModel::getter() const { return storedInt(QLatin1String(k.key), k.fallback); } \
    void SettingsViewModel::setter(qint64 v) { writeKey(k.key, v); }
// With no "colorScheme" key stored, colorSchemePreference returns 0, which is the "System" row
// (row 0) of colorSchemeChoices.
KV_INT_PROPERTY(colorSchemePreference, setColorSchemePreference, kScheme)
KV_INT_PROPERTY(surfaceStyle, setSurfaceStyle, kSurface)
#undef KV_INT_PROPERTY

#define KV_SCAN_COUNT(getter, setter, count)                                                            \
    qint64 SettingsViewModel::getter() const { return ScanDefaults::read(ScanDefaults::Count::count); } \
    void SettingsViewModel::setter(qint64 v) { ScanDefaults::write(ScanDefaults::Count::count, v); }
KV_SCAN_COUNT(defaultMinSize, setDefaultMinSize, minSize)
KV_SCAN_COUNT(threadCount, setThreadCount, threads)
#undef KV_SCAN_COUNT

#define KV_SCAN_FLAG(getter, setter, flag)                                                          \
    bool SettingsViewModel::getter() const { return ScanDefaults::read(ScanDefaults::Flag::flag); } \
    void SettingsViewModel::setter(bool v) { ScanDefaults::write(ScanDefaults::Flag::flag, v); }
KV_SCAN_FLAG(defaultIncludeHidden, setDefaultIncludeHidden, includeHidden)
KV_SCAN_FLAG(defaultFollowSymlinks, setDefaultFollowSymlinks, followSymlinks)
KV_SCAN_FLAG(useSHA256, setUseSHA256, useSHA256)
KV_SCAN_FLAG(ignoreBuildOutput, setIgnoreBuildOutput, ignoreBuildOutput)
KV_SCAN_FLAG(skipCredentials, setSkipCredentials, skipCredentials)
#undef KV_SCAN_FLAG

#define KV_BOOL_PROPERTY(getter, setter, key, fallback)                                          \
    bool SettingsViewModel::getter() const { return storedBool(QStringLiteral(key), fallback); } \
    void SettingsViewModel::setter(bool v) { writeKey(key, v); }
KV_BOOL_PROPERTY(deleteToTrash, setDeleteToTrash, "deleteToTrash", true)
#undef KV_BOOL_PROPERTY

const ChoiceList& colorSchemeChoices() {
    // Built once, on the first call. Each value equals its row (0 to 2), so the stored preference
    // doubles as the picker row.
    static const ChoiceList list{
        {QStringLiteral("System"), 0}, {QStringLiteral("Light"), 1}, {QStringLiteral("Dark"), 2}};
    return list;
}

const ChoiceList& surfaceChoices() {
    static const ChoiceList list{
        {QStringLiteral("Glass"), 0}, {QStringLiteral("Solid"), 1}, {QStringLiteral("Instrument"), 2}};
    return list;
}

QStringList SettingsViewModel::minimumSizeLabels() { return ScanChoices::minimumSizes().labels(); }
QStringList SettingsViewModel::threadLabels() { return ScanChoices::threads().labels(); }
QStringList SettingsViewModel::colorSchemeLabels() { return colorSchemeChoices().labels(); }
QVariantList SettingsViewModel::surfaceOptions() { return surfaceChoices().choices(); }
// indexOf gives -1 for a stored value that no row holds. The value itself stays stored and in
// force.
int SettingsViewModel::minimumSizeIndex() const { return ScanChoices::minimumSizes().indexOf(defaultMinSize()); }
int SettingsViewModel::threadIndex() const { return ScanChoices::threads().indexOf(threadCount()); }
int SettingsViewModel::colorSchemeIndex() const { return colorSchemeChoices().indexOf(colorSchemePreference()); }
int SettingsViewModel::surfaceIndex() const { return surfaceChoices().indexOf(surfaceStyle()); }
QString SettingsViewModel::credentialNamesText() const { return m_credentialNames; }

QColor SettingsViewModel::accentColor(const QString& raw, bool dark) {
    // A raw text that names no accent theme falls back to mint rather than failing.
    return accentThemeColor(accentThemeFromRaw(raw).value_or(AccentTheme::mint), dark);
}

// value(index) is empty for a row outside the list, such as -1, so such a call writes nothing.
void SettingsViewModel::chooseMinimumSize(int index) {
    if (const auto v = ScanChoices::minimumSizes().value(index)) setDefaultMinSize(*v);
}
void SettingsViewModel::chooseThreads(int index) {
    if (const auto v = ScanChoices::threads().value(index)) setThreadCount(*v);
}
void SettingsViewModel::chooseColorScheme(int index) {
    if (const auto v = colorSchemeChoices().value(index)) setColorSchemePreference(*v);
}
void SettingsViewModel::chooseSurface(int index) {
    if (const auto v = surfaceChoices().value(index)) setSurfaceStyle(*v);
}

}  // namespace kelvaro::app
