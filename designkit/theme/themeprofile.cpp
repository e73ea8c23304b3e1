// Built-in profiles, equality and the JSON form of `ThemeProfile`.
#include "themeprofile.h"

#include <nlohmann/json.hpp>

#include <cmath>

#include "hexcolor.h"

namespace orvia {

// Compares as Unicode text rather than as code units. The exact check handles the common case;
// after it, NFC normalization makes a precomposed "é" equal to "e" followed by a combining acute
// accent.
bool sameText(const QString& a, const QString& b) {
    if (a == b) return true;
    return a.normalized(QString::NormalizationForm_C) == b.normalized(QString::NormalizationForm_C);
}

// Two empty optionals are equal, and an empty one never equals a present one, even a present empty
// string.
bool sameText(const std::optional<QString>& a, const std::optional<QString>& b) {
    if (!a || !b) return a.has_value() == b.has_value();
    return sameText(*a, *b);
}

// Built once on the first call and returned by reference to every later caller; each preset holds
// a name and red, green and blue fractions.
const std::array<PanelTintPreset, 6>& panelTintPresets() {
    static const std::array<PanelTintPreset, 6> presets{{
        {"Slate", 0.2, 0.23, 0.28},
        {"Graphite", 0.16, 0.16, 0.18},
        {"Indigo", 0.16, 0.16, 0.3},
        {"Ocean", 0.11, 0.2, 0.28},
        {"Forest", 0.12, 0.22, 0.16},
        {"Plum", 0.24, 0.15, 0.27},
    }};
    return presets;
}

// Matches the name exactly and case-sensitively, so "slate" or an unknown name yields nothing
// rather than a fallback tint.
std::optional<QString> panelTintPresetHex(const QString& name) {
    for (const auto& preset : panelTintPresets())
        if (name == QLatin1String(preset.name)) return hexString(preset.red, preset.green, preset.blue);
    return std::nullopt;
}

// An unknown preset name still gives a panel with the requested opacity, only without a tint.
PanelStyle PanelStyle::fromPreset(const QString& presetName, double opacity) {
    return PanelStyle(panelTintPresetHex(presetName), opacity);
}

// No stored hex means no tint; otherwise the colour comes from parsing the stored hex text.
std::optional<QColor> PanelStyle::tintColor() const {
    if (!tintHex) return std::nullopt;
    return colorFromHex(*tintHex);
}

// Uppercase without braces: the 36-character form that isCanonicalUuidShape accepts when the
// profile is read back.
QString ThemeProfile::idText() const { return id.toString(QUuid::WithoutBraces).toUpper(); }

// Names the first two built-ins, which set appearance, surface and glass fields beyond the panel
// styles.
QStringList ThemeProfile::glassEraNames() { return {QStringLiteral("Obsidian"), QStringLiteral("Liquid Aurora")}; }

// Every call draws fresh random ids. Profiles from two calls therefore differ in id and compare
// unequal under operator==, which checks the id.
QList<ThemeProfile> ThemeProfile::builtIns() {
    auto make = [](const char* name, const char* density, PanelStyle sidebar, PanelStyle center, PanelStyle assistant) {
        ThemeProfile p;
        p.id = QUuid::createUuid();
        p.name = QString::fromUtf8(name);
        p.density = QString::fromUtf8(density);
        p.sidebar = std::move(sidebar);
        p.center = std::move(center);
        p.assistant = std::move(assistant);
        return p;
    };
    auto hex = [](const char* h, double opacity) { return PanelStyle(QString::fromUtf8(h), opacity); };
    // A default-constructed style, used for each panel that a profile leaves untinted.
    const PanelStyle plain;

    ThemeProfile obsidian = make("Obsidian", "Comfortable", hex("#050507", 1.0), hex("#0A0A0D", 1.0),
                                 hex("#050507", 1.0));
    obsidian.appearance = QStringLiteral("Dark");
    obsidian.surface = QStringLiteral("Solid");
    // Obsidian pairs its solid surface with zero surface opacity and the identity variant, which
    // the subtitles describe as no glass.
    obsidian.surfaceOpacity = 0.0;
    obsidian.glassVariant = QStringLiteral("identity");

    ThemeProfile aurora = make("Liquid Aurora", "Comfortable", plain, plain, plain);
    aurora.appearance = QStringLiteral("Dark");
    aurora.surface = QStringLiteral("Liquid Glass");
    aurora.surfaceOpacity = 0.75;
    aurora.glassVariant = QStringLiteral("regular");
    aurora.glassTint = QStringLiteral("#4B0082");
    aurora.glassTintStrength = 0.3;

    // Seven profiles in a fixed order: Obsidian and Liquid Aurora first, then five that set only
    // name, density and panel styles.
    return {
        obsidian,
        aurora,
        make("Orvia Default", "Comfortable", plain, plain, plain),
        make("Zuved Slate", "Comfortable", PanelStyle::fromPreset(QStringLiteral("Slate"), 0.85), plain,
             PanelStyle::fromPreset(QStringLiteral("Slate"), 0.85)),
        make("Amber Command", "Comfortable", hex("#0A0700", 0.7), hex("#080500", 0.85), hex("#0A0700", 0.7)),
        make("Sage Terminal", "Comfortable", hex("#08110A", 0.7), hex("#050B07", 0.85), hex("#08110A", 0.7)),
        make("Indigo Night", "Compact", PanelStyle::fromPreset(QStringLiteral("Indigo"), 0.8),
             PanelStyle::fromPreset(QStringLiteral("Indigo"), 0.95),
             PanelStyle::fromPreset(QStringLiteral("Indigo"), 0.8)),
    };
}

namespace {

// Empty equals only empty; two present values compare with ==.
bool sameDouble(const std::optional<double>& a, const std::optional<double>& b) { return a == b; }

// QMap keeps its keys sorted, so walking both maps in step pairs entries by position. The size
// check keeps the second iterator in range while it advances alongside the first.
bool sameRoles(const std::optional<QMap<QString, QString>>& a, const std::optional<QMap<QString, QString>>& b) {
    if (!a || !b) return a.has_value() == b.has_value();
    if (a->size() != b->size()) return false;
    for (auto it = a->cbegin(), jt = b->cbegin(); it != a->cend(); ++it, ++jt)
        if (!sameText(it.key(), jt.key()) || !sameText(it.value(), jt.value())) return false;
    return true;
}

}  // namespace

// Text fields compare through sameText, so profiles that differ only in Unicode normalization are
// equal. The id must match exactly, and panels, format and accent choices use their own ==.
bool operator==(const ThemeProfile& a, const ThemeProfile& b) {
    return a.id == b.id && sameText(a.name, b.name) && sameText(a.density, b.density) && a.sidebar == b.sidebar &&
           a.center == b.center && a.assistant == b.assistant && a.header == b.header &&
           sameText(a.appearance, b.appearance) && sameText(a.accent, b.accent) && sameText(a.surface, b.surface) &&
           sameRoles(a.roles, b.roles) && a.format == b.format && sameDouble(a.surfaceOpacity, b.surfaceOpacity) &&
           sameText(a.glassVariant, b.glassVariant) && sameText(a.glassTint, b.glassTint) &&
           sameDouble(a.glassTintStrength, b.glassTintStrength) && a.accentLight == b.accentLight &&
           a.accentDark == b.accentDark && sameText(a.author, b.author) && sameText(a.wallpaperKind, b.wallpaperKind) &&
           sameText(a.wallpaperGradient, b.wallpaperGradient) && sameDouble(a.wallpaperDim, b.wallpaperDim) &&
           sameText(a.wallpaperFill, b.wallpaperFill) && sameText(a.composerTint, b.composerTint) &&
           sameDouble(a.composerTintStrength, b.composerTintStrength);
}

// Compares in order, so the same profiles in a different order are unequal.
bool themeProfilesEqual(const QList<ThemeProfile>& a, const QList<ThemeProfile>& b) {
    if (a.size() != b.size()) return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (a[i] != b[i]) return false;
    return true;
}

// ---- Encoding -------------------------------------------------------------------

namespace {

using ojson = nlohmann::ordered_json;

// Thrown by finite to abandon a whole encoding as soon as any number is NaN or infinite.
struct NonFinite {};

// JSON has no form for NaN or infinity, so such a value stops encoding instead of being written.
double finite(double v) {
    if (!std::isfinite(v)) throw NonFinite{};
    return v;
}

std::string utf8(const QString& s) { return s.toStdString(); }

ojson panelToJson(const PanelStyle& style) {
    ojson o = ojson::object();
    // An absent tint is left out rather than written as null; opacity is always written.
    if (style.tintHex) o["tintHex"] = utf8(*style.tintHex);
    o["opacity"] = finite(style.opacity);
    return o;
}

// Keys go out in insertion order because the object is ordered_json: required fields first, then
// each optional field only when it is set.
ojson profileToJson(const ThemeProfile& p) {
    ojson o = ojson::object();
    o["id"] = utf8(p.idText());
    o["name"] = utf8(p.name);
    o["density"] = utf8(p.density);
    o["sidebar"] = panelToJson(p.sidebar);
    o["center"] = panelToJson(p.center);
    o["assistant"] = panelToJson(p.assistant);
    auto text = [&o](const char* key, const std::optional<QString>& v) {
        if (v) o[key] = utf8(*v);
    };
    auto number = [&o](const char* key, const std::optional<double>& v) {
        if (v) o[key] = finite(*v);
    };
    if (p.header) o["header"] = panelToJson(*p.header);
    text("appearance", p.appearance);
    text("accent", p.accent);
    text("surface", p.surface);
    if (p.roles) {
        ojson roles = ojson::object();
        // QMap iteration is sorted by key, so roles come out in key order.
        for (auto it = p.roles->cbegin(); it != p.roles->cend(); ++it) roles[utf8(it.key())] = utf8(it.value());
        o["roles"] = roles;
    }
    if (p.format) o["format"] = *p.format;
    number("surfaceOpacity", p.surfaceOpacity);
    text("glassVariant", p.glassVariant);
    text("glassTint", p.glassTint);
    number("glassTintStrength", p.glassTintStrength);
    if (p.accentLight) o["accentLight"] = accentChoiceToJson(*p.accentLight);
    if (p.accentDark) o["accentDark"] = accentChoiceToJson(*p.accentDark);
    text("author", p.author);
    text("wallpaperKind", p.wallpaperKind);
    text("wallpaperGradient", p.wallpaperGradient);
    number("wallpaperDim", p.wallpaperDim);
    text("wallpaperFill", p.wallpaperFill);
    text("composerTint", p.composerTint);
    number("composerTintStrength", p.composerTintStrength);
    return o;
}

// PrettySorted converts to plain nlohmann::json, whose objects keep keys sorted, indents by two
// spaces and adds a trailing newline. Compact keeps insertion order on one line. In both layouts,
// invalid UTF-8 in any text is replaced with U+FFFD instead of throwing.
QByteArray dumpJson(const ojson& value, JsonLayout layout) {
    constexpr auto replace = ojson::error_handler_t::replace;
    if (layout == JsonLayout::PrettySorted)
        return QByteArray::fromStdString(
                   nlohmann::json(value).dump(2, ' ', false, nlohmann::json::error_handler_t::replace)) +
               '\n';
    return QByteArray::fromStdString(value.dump(-1, ' ', false, replace));
}

}  // namespace

// A NaN or infinite number anywhere in the profile yields nothing rather than partial output.
std::optional<QByteArray> encodeProfile(const ThemeProfile& profile, JsonLayout layout) {
    try {
        return dumpJson(profileToJson(profile), layout);
    } catch (const NonFinite&) {
        return std::nullopt;
    }
}

// One non-finite number in any profile fails the whole list; the list is always written compact.
std::optional<QByteArray> encodeProfiles(const QList<ThemeProfile>& profiles) {
    try {
        ojson list = ojson::array();
        for (const auto& p : profiles) list.push_back(profileToJson(p));
        return dumpJson(list, JsonLayout::Compact);
    } catch (const NonFinite&) {
        return std::nullopt;
    }
}

// ---- Decoding -------------------------------------------------------------------

namespace {

using json = nlohmann::json;

// Carries the message for the first problem found, since decoding stops there.
struct DecodeError {
    QString message;
};

[[noreturn]] void fail(const QString& message) { throw DecodeError{message}; }

// Wraps a key in curly quotes, e.g. “opacity”.
QString quoted(const char* key) { return QStringLiteral("\u201C%1\u201D").arg(QLatin1String(key)); }

// A present null counts as absent, so optional fields accept both omission and null.
const json* optionalMember(const json& o, const char* key) {
    const auto it = o.find(key);
    if (it == o.end() || it->is_null()) return nullptr;
    return &*it;
}

// Unlike optionalMember, this returns a present null, which the type check that follows then
// rejects. For example, "id": null reports that “id” is not a text.
const json& requiredMember(const json& o, const char* key) {
    const auto it = o.find(key);
    if (it == o.end()) fail(QStringLiteral("the key %1 is missing").arg(quoted(key)));
    return *it;
}

QString textValue(const json& v, const char* key) {
    if (!v.is_string()) fail(QStringLiteral("%1 is not a text").arg(quoted(key)));
    return QString::fromStdString(v.get_ref<const std::string&>());
}

// Accepts integers and floats alike and reads both as double.
double numberValue(const json& v, const char* key) {
    if (!v.is_number()) fail(QStringLiteral("%1 is not a number").arg(quoted(key)));
    return v.get<double>();
}

std::optional<QString> optionalText(const json& o, const char* key) {
    const json* v = optionalMember(o, key);
    return v ? std::optional<QString>(textValue(*v, key)) : std::nullopt;
}

std::optional<double> optionalNumber(const json& o, const char* key) {
    const json* v = optionalMember(o, key);
    return v ? std::optional<double>(numberValue(*v, key)) : std::nullopt;
}

std::optional<AccentChoice> optionalAccent(const json& o, const char* key) {
    const json* v = optionalMember(o, key);
    if (!v) return std::nullopt;
    auto choice = accentChoiceFromJson(*v);
    if (!choice) fail(QStringLiteral("%1 is not an accent choice").arg(quoted(key)));
    return choice;
}

// Accepts only the 36-character hyphenated form, with hyphens at positions 8, 13, 18 and 23 and
// hex digits of either case elsewhere. The braced 38-character form is rejected.
bool isCanonicalUuidShape(const QString& s) {
    if (s.size() != 36) return false;
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        if (i == 8 || i == 13 || i == 18 || i == 23) {
            if (c != u'-') return false;
        } else if (!((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F'))) {
            return false;
        }
    }
    return true;
}

// The tint is optional and may be null; opacity must be present and numeric.
PanelStyle panelFromJson(const json& v, const char* key) {
    if (!v.is_object()) fail(QStringLiteral("%1 is not a panel style").arg(quoted(key)));
    PanelStyle style;
    style.tintHex = optionalText(v, "tintHex");
    style.opacity = numberValue(requiredMember(v, "opacity"), "opacity");
    return style;
}

// Reads fields in a fixed order, and the first bad one ends decoding, so the error names that
// field. Keys not read here are ignored.
ThemeProfile profileFromJson(const json& o) {
    if (!o.is_object()) fail(QStringLiteral("it is not a JSON object"));
    ThemeProfile p;
    const QString id = textValue(requiredMember(o, "id"), "id");
    // The shape is checked first because QUuid::fromString returns a null id, not an error, for
    // text it cannot read.
    if (!isCanonicalUuidShape(id)) fail(QStringLiteral("%1 is not a UUID").arg(quoted("id")));
    p.id = QUuid::fromString(id);
    p.name = textValue(requiredMember(o, "name"), "name");
    p.density = textValue(requiredMember(o, "density"), "density");
    p.sidebar = panelFromJson(requiredMember(o, "sidebar"), "sidebar");
    p.center = panelFromJson(requiredMember(o, "center"), "center");
    p.assistant = panelFromJson(requiredMember(o, "assistant"), "assistant");
    if (const json* v = optionalMember(o, "header")) p.header = panelFromJson(*v, "header");
    p.appearance = optionalText(o, "appearance");
    p.accent = optionalText(o, "accent");
    p.surface = optionalText(o, "surface");
    if (const json* v = optionalMember(o, "roles")) {
        if (!v->is_object()) fail(QStringLiteral("%1 is not an object").arg(quoted("roles")));
        QMap<QString, QString> roles;
        for (auto it = v->begin(); it != v->end(); ++it)
            roles.insert(QString::fromStdString(it.key()), textValue(it.value(), "roles"));
        p.roles = roles;
    }
    if (const json* v = optionalMember(o, "format")) {
        // Integers above INT64_MAX fail. A whole float below 9.0e18 in magnitude is accepted, so
        // 3.0 becomes 3 while 2.5 fails; that bound lies under INT64_MAX (about 9.22e18), which
        // keeps the cast in range.
        if (v->is_number_integer()) {
            if (v->is_number_unsigned() && v->get<std::uint64_t>() > std::uint64_t(INT64_MAX))
                fail(QStringLiteral("%1 is out of range").arg(quoted("format")));
            p.format = v->get<qint64>();
        } else if (v->is_number_float() && std::trunc(v->get<double>()) == v->get<double>() &&
                   std::abs(v->get<double>()) < 9.0e18) {
            p.format = qint64(v->get<double>());
        } else {
            fail(QStringLiteral("%1 is not a whole number").arg(quoted("format")));
        }
    }
    p.surfaceOpacity = optionalNumber(o, "surfaceOpacity");
    p.glassVariant = optionalText(o, "glassVariant");
    p.glassTint = optionalText(o, "glassTint");
    p.glassTintStrength = optionalNumber(o, "glassTintStrength");
    p.accentLight = optionalAccent(o, "accentLight");
    p.accentDark = optionalAccent(o, "accentDark");
    p.author = optionalText(o, "author");
    p.wallpaperKind = optionalText(o, "wallpaperKind");
    p.wallpaperGradient = optionalText(o, "wallpaperGradient");
    p.wallpaperDim = optionalNumber(o, "wallpaperDim");
    p.wallpaperFill = optionalText(o, "wallpaperFill");
    p.composerTint = optionalText(o, "composerTint");
    p.composerTintStrength = optionalNumber(o, "composerTintStrength");
    return p;
}

}  // namespace

std::optional<ThemeProfile> decodeProfile(const QByteArray& bytes, QString* error) {
    // With exceptions off, parsing returns a discarded value for malformed input, which becomes a
    // DecodeError below so that its message reaches the caller.
    const json parsed = json::parse(bytes.begin(), bytes.end(), nullptr, false);
    try {
        if (parsed.is_discarded()) fail(QStringLiteral("it is not valid JSON"));
        return profileFromJson(parsed);
    } catch (const DecodeError& e) {
        // The error pointer may be null when the caller wants only success or failure.
        if (error) *error = e.message;
        return std::nullopt;
    }
}

// Needs a top-level array. Malformed JSON, a non-array or any one bad element gives nothing, with
// no message.
std::optional<QList<ThemeProfile>> decodeProfiles(const QByteArray& bytes) {
    const json parsed = json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (parsed.is_discarded() || !parsed.is_array()) return std::nullopt;
    try {
        QList<ThemeProfile> list;
        for (const auto& element : parsed) list.append(profileFromJson(element));
        return list;
    } catch (const DecodeError&) {
        return std::nullopt;
    }
}

}  // namespace orvia
