// `AccentChoice`: the accent of one appearance, a preset or a custom hex colour.
#pragma once

#include <QMetaType>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQmlIntegration/qqmlintegration.h>

#include <nlohmann/json_fwd.hpp>

#include <optional>

#include "themeenums.h"

namespace orvia {

// JSON form: {"kind": "preset"|"custom", "preset": <AppAccentColor raw>,
// "hex": <optional text>}; "hex" is written only when present.
class AccentChoice {
    Q_GADGET
    QML_VALUE_TYPE(accentChoice)
    Q_PROPERTY(Kind kind MEMBER kind FINAL)
    Q_PROPERTY(QString preset MEMBER preset FINAL)
    Q_PROPERTY(QVariant hex READ hexVariant WRITE setHexVariant FINAL)

public:
    enum class Kind { Preset, Custom };
    Q_ENUM(Kind)

    Kind kind = Kind::Preset;
    QString preset = QStringLiteral("System");  // a raw value of AppAccentColor
    std::optional<QString> hex;                 // meaningful for Custom

    static AccentChoice fromPreset(AppAccentColor accent);
    static AccentChoice custom(const QString& hex);

    QVariant hexVariant() const { return hex ? QVariant(*hex) : QVariant(); }
    void setHexVariant(const QVariant& v) {
        hex = v.isValid() && !v.isNull() ? std::optional<QString>(v.toString()) : std::nullopt;
    }

    friend bool operator==(const AccentChoice& a, const AccentChoice& b) {
        return a.kind == b.kind && a.preset == b.preset && a.hex == b.hex;
    }
    friend bool operator!=(const AccentChoice& a, const AccentChoice& b) { return !(a == b); }
};

QString kindRawValue(AccentChoice::Kind kind);

// JSON object of a choice, and back; nothing when the object is not a choice.
nlohmann::ordered_json accentChoiceToJson(const AccentChoice& choice);
std::optional<AccentChoice> accentChoiceFromJson(const nlohmann::json& object);

// Compact JSON bytes of a choice, and their reader (nothing when they do not decode).
QByteArray encodeAccentChoice(const AccentChoice& choice);
std::optional<AccentChoice> decodeAccentChoice(const QByteArray& bytes);

}  // namespace orvia

Q_DECLARE_METATYPE(orvia::AccentChoice)
