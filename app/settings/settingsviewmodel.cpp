#include "settingsviewmodel.h"

#include "enginerunner.h"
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

constexpr IntKey kMinSize{"defaultMinSize", 0};
constexpr IntKey kThreads{"threadCount", 0};
constexpr IntKey kScheme{"colorScheme", 0};
constexpr IntKey kSurface{"surface", 0};

void writeKey(const char* key, const QVariant& v) { UserDefaults::standard().setValue(QLatin1String(key), v); }

}  // namespace

SettingsViewModel::SettingsViewModel(QObject* parent)
    : QObject(parent), m_credentialNames(credentialNames().join(QStringLiteral(", "))) {
    connect(&UserDefaults::standard(), &UserDefaults::valueChanged, this, &SettingsViewModel::onKeyChanged);
}

void SettingsViewModel::onKeyChanged(const QString& key) {
    if (key == QLatin1String("defaultMinSize")) emit defaultMinSizeChanged();
    else if (key == QLatin1String("defaultIncludeHidden")) emit defaultIncludeHiddenChanged();
    else if (key == QLatin1String("defaultFollowSymlinks")) emit defaultFollowSymlinksChanged();
    else if (key == QLatin1String("threadCount")) emit threadCountChanged();
    else if (key == QLatin1String("deleteToTrash")) emit deleteToTrashChanged();
    else if (key == QLatin1String("useSHA256")) emit useSHA256Changed();
    else if (key == QLatin1String("ignoreBuildOutput")) emit ignoreBuildOutputChanged();
    else if (key == QLatin1String("skipCredentials")) emit skipCredentialsChanged();
    else if (key == QLatin1String("colorScheme")) emit colorSchemePreferenceChanged();
    else if (key == QLatin1String("surface")) emit surfaceStyleChanged();
}

#define KV_INT_PROPERTY(getter, setter, k)                                                           \
    qint64 SettingsViewModel::getter() const { return storedInt(QLatin1String(k.key), k.fallback); } \
    void SettingsViewModel::setter(qint64 v) { writeKey(k.key, v); }
KV_INT_PROPERTY(defaultMinSize, setDefaultMinSize, kMinSize)
KV_INT_PROPERTY(threadCount, setThreadCount, kThreads)
KV_INT_PROPERTY(colorSchemePreference, setColorSchemePreference, kScheme)
KV_INT_PROPERTY(surfaceStyle, setSurfaceStyle, kSurface)
#undef KV_INT_PROPERTY

#define KV_BOOL_PROPERTY(getter, setter, key, fallback)                                          \
    bool SettingsViewModel::getter() const { return storedBool(QStringLiteral(key), fallback); } \
    void SettingsViewModel::setter(bool v) { writeKey(key, v); }
KV_BOOL_PROPERTY(defaultIncludeHidden, setDefaultIncludeHidden, "defaultIncludeHidden", true)
KV_BOOL_PROPERTY(defaultFollowSymlinks, setDefaultFollowSymlinks, "defaultFollowSymlinks", false)
KV_BOOL_PROPERTY(deleteToTrash, setDeleteToTrash, "deleteToTrash", true)
KV_BOOL_PROPERTY(useSHA256, setUseSHA256, "useSHA256", false)
KV_BOOL_PROPERTY(ignoreBuildOutput, setIgnoreBuildOutput, "ignoreBuildOutput", true)
KV_BOOL_PROPERTY(skipCredentials, setSkipCredentials, "skipCredentials", true)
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
