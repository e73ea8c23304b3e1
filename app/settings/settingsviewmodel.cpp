#include "settingsviewmodel.h"

#include "enginerunner.h"
#include "scandefaults.h"
#include "themestore.h"
#include "userdefaults.h"

#include <iterator>

namespace kelvaro::app {

namespace {

using orvia::UserDefaults;

template <std::size_t N>
QStringList labelsOf(const SettingsChoice (&table)[N]) {
    QStringList out;
    for (const auto& c : table) out << QString::fromUtf8(c.label);
    return out;
}

template <std::size_t N>
int indexOf(const SettingsChoice (&table)[N], qint64 value) {
    for (std::size_t i = 0; i < N; ++i)
        if (table[i].value == value) return int(i);
    return -1;
}

template <std::size_t N>
std::optional<qint64> valueAt(const SettingsChoice (&table)[N], int index) {
    if (index < 0 || std::size_t(index) >= N) return std::nullopt;
    return table[index].value;
}

// Key, default and change signal of each property.
struct IntKey {
    const char* key;
    qint64 fallback;
};

constexpr IntKey kScheme{"colorScheme", 0};
constexpr IntKey kSurface{"surface", 0};

void writeKey(const char* key, const QVariant& v) { UserDefaults::standard().setValue(QLatin1String(key), v); }

}  // namespace

SettingsViewModel::SettingsViewModel(QObject* parent)
    : QObject(parent), m_credentialNames(credentialNames().join(QStringLiteral(", "))) {
    connect(&UserDefaults::standard(), &UserDefaults::valueChanged, this, &SettingsViewModel::onKeyChanged);
}

void SettingsViewModel::onKeyChanged(const QString& key) {
    using Flag = ScanDefaults::Flag;
    using Count = ScanDefaults::Count;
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

#define KV_INT_PROPERTY(getter, setter, k)                                                           \
    qint64 SettingsViewModel::getter() const { return storedInt(QLatin1String(k.key), k.fallback); } \
    void SettingsViewModel::setter(qint64 v) { writeKey(k.key, v); }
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

QStringList SettingsViewModel::minimumSizeLabels() { return labelsOf(kMinimumSizeChoices); }
QStringList SettingsViewModel::threadLabels() { return labelsOf(kThreadChoices); }
QStringList SettingsViewModel::colorSchemeLabels() { return labelsOf(kColorSchemeChoices); }
QStringList SettingsViewModel::surfaceLabels() { return labelsOf(kSurfaceChoices); }

QVariantList SettingsViewModel::surfaceOptions() {
    QVariantList options;
    const QStringList labels = surfaceLabels();
    for (int row = 0; row < labels.size(); ++row)
        options.append(QVariantMap{{QStringLiteral("value"), row}, {QStringLiteral("text"), labels[row]}});
    return options;
}
int SettingsViewModel::minimumSizeIndex() const { return indexOf(kMinimumSizeChoices, defaultMinSize()); }
int SettingsViewModel::threadIndex() const { return indexOf(kThreadChoices, threadCount()); }
int SettingsViewModel::colorSchemeIndex() const { return indexOf(kColorSchemeChoices, colorSchemePreference()); }
int SettingsViewModel::surfaceIndex() const { return indexOf(kSurfaceChoices, surfaceStyle()); }
QString SettingsViewModel::credentialNamesText() const { return m_credentialNames; }

QColor SettingsViewModel::accentColor(const QString& raw, bool dark) {
    return accentThemeColor(accentThemeFromRaw(raw).value_or(AccentTheme::mint), dark);
}

void SettingsViewModel::chooseMinimumSize(int index) {
    if (const auto v = valueAt(kMinimumSizeChoices, index)) setDefaultMinSize(*v);
}
void SettingsViewModel::chooseThreads(int index) {
    if (const auto v = valueAt(kThreadChoices, index)) setThreadCount(*v);
}
void SettingsViewModel::chooseColorScheme(int index) {
    if (const auto v = valueAt(kColorSchemeChoices, index)) setColorSchemePreference(*v);
}
void SettingsViewModel::chooseSurface(int index) {
    if (const auto v = valueAt(kSurfaceChoices, index)) setSurfaceStyle(*v);
}

}  // namespace kelvaro::app
