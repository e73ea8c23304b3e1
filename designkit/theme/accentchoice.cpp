// JSON form of `AccentChoice`.
#include "accentchoice.h"

#include <nlohmann/json.hpp>

namespace orvia {

// Records the accent's raw name as the preset and leaves hex empty, so the choice follows that
// preset's colour.
AccentChoice AccentChoice::fromPreset(AppAccentColor accent) {
    AccentChoice choice;
    choice.kind = Kind::Preset;
    choice.preset = rawValue(accent);
    return choice;
}

// The hex text is stored as given, without validation, next to the preset "System".
AccentChoice AccentChoice::custom(const QString& hex) {
    AccentChoice choice;
    choice.kind = Kind::Custom;
    choice.preset = QStringLiteral("System");
    choice.hex = hex;
    return choice;
}

// Only Custom maps to "custom"; every other value writes "preset".
QString kindRawValue(AccentChoice::Kind kind) {
    return kind == AccentChoice::Kind::Custom ? QStringLiteral("custom") : QStringLiteral("preset");
}

// ordered_json keeps the keys in the order kind, preset, hex, and hex is written only when
// present.
nlohmann::ordered_json accentChoiceToJson(const AccentChoice& choice) {
    nlohmann::ordered_json object;
    object["kind"] = kindRawValue(choice.kind).toStdString();
    object["preset"] = choice.preset.toStdString();
    if (choice.hex) object["hex"] = choice.hex->toStdString();
    return object;
}

// Gives nothing for a non-object, a missing or non-string kind or preset, an unknown kind, or a
// non-string hex. A null hex counts as absent. The preset text is not checked against the accent
// names.
std::optional<AccentChoice> accentChoiceFromJson(const nlohmann::json& object) {
    if (!object.is_object()) return std::nullopt;
    const auto kind = object.find("kind");
    const auto preset = object.find("preset");
    if (kind == object.end() || !kind->is_string() || preset == object.end() || !preset->is_string())
        return std::nullopt;
    AccentChoice choice;
    const auto& kindText = kind->get_ref<const std::string&>();
    if (kindText == "preset") choice.kind = AccentChoice::Kind::Preset;
    else if (kindText == "custom") choice.kind = AccentChoice::Kind::Custom;
    else return std::nullopt;
    choice.preset = QString::fromStdString(preset->get_ref<const std::string&>());
    if (const auto hex = object.find("hex"); hex != object.end() && !hex->is_null()) {
        if (!hex->is_string()) return std::nullopt;
        choice.hex = QString::fromStdString(hex->get_ref<const std::string&>());
    }
    return choice;
}

QByteArray encodeAccentChoice(const AccentChoice& choice) {
    // Compact output (indent −1). Invalid UTF-8 is replaced rather than making dump throw.
    return QByteArray::fromStdString(
        accentChoiceToJson(choice).dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
}

std::optional<AccentChoice> decodeAccentChoice(const QByteArray& bytes) {
    // Parsing with exceptions off yields a discarded value on malformed input, which becomes
    // nothing instead of a throw.
    const auto parsed = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (parsed.is_discarded()) return std::nullopt;
    return accentChoiceFromJson(parsed);
}

}  // namespace orvia
