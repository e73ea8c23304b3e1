// `ThemeProfile` and `PanelStyle`: the one record of saved profiles, the
// current-look state and profile files, with its JSON form.
#pragma once

#include <QColor>
#include <QList>
#include <QMap>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <QVariant>
#include <QtQmlIntegration/qqmlintegration.h>

#include <array>
#include <optional>

#include "accentchoice.h"

namespace orvia {

// Texts compare as the user sees them: canonically equivalent texts are equal.
bool sameText(const QString& a, const QString& b);
bool sameText(const std::optional<QString>& a, const std::optional<QString>& b);

// One workspace panel's look: an optional tint and an opacity (0…1 by
// convention). JSON: {"tintHex": <text, only when present>, "opacity": <number>}.
class PanelStyle {
    Q_GADGET
    QML_VALUE_TYPE(panelStyle)
    Q_PROPERTY(QVariant tintHex READ tintHexVariant WRITE setTintHexVariant FINAL)
    Q_PROPERTY(double opacity MEMBER opacity FINAL)
    Q_PROPERTY(QColor tintColor READ tintColorOrInvalid STORED false FINAL)
    Q_PROPERTY(bool hasTint READ hasTint STORED false FINAL)
    Q_PROPERTY(bool tintParses READ tintParses STORED false FINAL)

public:
    std::optional<QString> tintHex;
    double opacity = 1.0;

    PanelStyle() = default;
    PanelStyle(std::optional<QString> tint, double opacity_) : tintHex(std::move(tint)), opacity(opacity_) {}

    // The style of a named panel-tint preset ("Slate", "Graphite", ...); no
    // tint when no preset has exactly that name.
    static PanelStyle fromPreset(const QString& presetName, double opacity);
    // No tint, opacity 1.
    static PanelStyle untintedOpaque() { return {}; }

    // The parsed tint; nothing when absent or not a hex colour.
    std::optional<QColor> tintColor() const;
    QColor tintColorOrInvalid() const { return tintColor().value_or(QColor()); }
    bool hasTint() const { return tintHex.has_value(); }
    bool tintParses() const { return tintColor().has_value(); }

    QVariant tintHexVariant() const { return tintHex ? QVariant(*tintHex) : QVariant(); }
    void setTintHexVariant(const QVariant& v) {
        tintHex = v.isValid() && !v.isNull() ? std::optional<QString>(v.toString()) : std::nullopt;
    }

    friend bool operator==(const PanelStyle& a, const PanelStyle& b) {
        return sameText(a.tintHex, b.tintHex) && a.opacity == b.opacity;
    }
    friend bool operator!=(const PanelStyle& a, const PanelStyle& b) { return !(a == b); }
};

// The named panel tints, in order: Slate, Graphite, Indigo, Ocean, Forest, Plum.
struct PanelTintPreset {
    const char* name;
    double red, green, blue;
};
const std::array<PanelTintPreset, 6>& panelTintPresets();
// Hex form of the preset of exactly that name; nothing for any other name.
std::optional<QString> panelTintPresetHex(const QString& name);

// A named snapshot of the look. The first six fields are required; the
// others are optional and mirror settings of the theme store.
class ThemeProfile {
    Q_GADGET
    QML_VALUE_TYPE(themeProfile)
    Q_PROPERTY(QString id READ idText FINAL)
    Q_PROPERTY(QString name MEMBER name FINAL)
    Q_PROPERTY(QString density MEMBER density FINAL)
    Q_PROPERTY(orvia::PanelStyle sidebar MEMBER sidebar FINAL)
    Q_PROPERTY(orvia::PanelStyle center MEMBER center FINAL)
    Q_PROPERTY(orvia::PanelStyle assistant MEMBER assistant FINAL)
    Q_PROPERTY(orvia::PanelStyle header READ headerOrDefault FINAL)
    Q_PROPERTY(QVariant appearance READ appearanceVariant FINAL)
    Q_PROPERTY(QVariant accent READ accentVariant FINAL)
    Q_PROPERTY(QVariant surface READ surfaceVariant FINAL)
    Q_PROPERTY(QVariant author READ authorVariant FINAL)

public:
    QUuid id;
    QString name;
    QString density;  // "Comfortable" or "Compact"; other texts are kept as they came
    PanelStyle sidebar;
    PanelStyle center;
    PanelStyle assistant;
    std::optional<PanelStyle> header;
    std::optional<QString> appearance;
    std::optional<QString> accent;
    std::optional<QString> surface;
    std::optional<QMap<QString, QString>> roles;  // role name -> hex
    std::optional<qint64> format;
    std::optional<double> surfaceOpacity;
    std::optional<QString> glassVariant;
    std::optional<QString> glassTint;
    std::optional<double> glassTintStrength;
    std::optional<AccentChoice> accentLight;
    std::optional<AccentChoice> accentDark;
    std::optional<QString> author;
    std::optional<QString> wallpaperKind;
    std::optional<QString> wallpaperGradient;
    std::optional<double> wallpaperDim;
    std::optional<QString> wallpaperFill;
    std::optional<QString> composerTint;
    std::optional<double> composerTintStrength;

    // The two built-ins merged once into an older saved list.
    static QStringList glassEraNames();
    // The seven built-in profiles in order, each with a fresh id.
    static QList<ThemeProfile> builtIns();

    QString idText() const;  // canonical upper-case UUID text
    PanelStyle headerOrDefault() const { return header.value_or(PanelStyle{}); }
    QVariant appearanceVariant() const { return appearance ? QVariant(*appearance) : QVariant(); }
    QVariant accentVariant() const { return accent ? QVariant(*accent) : QVariant(); }
    QVariant surfaceVariant() const { return surface ? QVariant(*surface) : QVariant(); }
    QVariant authorVariant() const { return author ? QVariant(*author) : QVariant(); }

    friend bool operator==(const ThemeProfile& a, const ThemeProfile& b);
    friend bool operator!=(const ThemeProfile& a, const ThemeProfile& b) { return !(a == b); }
};

bool themeProfilesEqual(const QList<ThemeProfile>& a, const QList<ThemeProfile>& b);

// ---- JSON ----------------------------------------------------------------------

enum class JsonLayout {
    Compact,       // keys in field order, no white space (saved list and state)
    PrettySorted,  // indented, keys sorted (exported files)
};

// Encoding fails (nothing) when a number of the record is NaN or infinite.
std::optional<QByteArray> encodeProfile(const ThemeProfile& profile, JsonLayout layout);
std::optional<QByteArray> encodeProfiles(const QList<ThemeProfile>& profiles);

// Decoding: the six required keys with the right types, optional keys read
// when present and not null (a wrong type fails the record), unknown keys
// ignored. On failure `error` (when given) says what is wrong.
std::optional<ThemeProfile> decodeProfile(const QByteArray& bytes, QString* error = nullptr);
// A list decodes as a whole: one bad element fails it.
std::optional<QList<ThemeProfile>> decodeProfiles(const QByteArray& bytes);

}  // namespace orvia

Q_DECLARE_METATYPE(orvia::PanelStyle)
Q_DECLARE_METATYPE(orvia::ThemeProfile)
