/*
 * Reads engine answers through JsonIn, a view of one parsed value plus its dotted and indexed
 * path, and writes queries as ordered JSON. The caller keeps the parsed Json tree alive while
 * JsonIn values point into it. Every typed getter checks the JSON type and throws DecodeError
 * through fail, which names the path. A path is read as text, then replaced by the exact bytes
 * from a sibling "<key>_bytes" member when one is sent.
 */
#include "jsonio.h"

#include "pathkey.h"

namespace kelvaro::app {

QString takeAnswer(const char* text) { return text ? QString::fromUtf8(text) : QString(); }

namespace detail {

Json JsonIn::parse(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    // With no callback and allow_exceptions false, malformed text gives a discarded value instead
    // of an exception, so one DecodeError text covers every syntax error.
    Json root = Json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (root.is_discarded())
        throw DecodeError(QStringLiteral("The data couldn’t be read because it isn’t in the correct format."));
    return root;
}

void JsonIn::fail(const std::string& what) const {
    // An empty path means the root, so a root that is not an object reads "The answer is not an
    // object."; a nested value reads like "The value at "by_type[2].ext" is not a string."
    const std::string where = m_path.empty() ? std::string("The answer") : "The value at \"" + m_path + "\"";
    throw DecodeError(QString::fromStdString(where + " " + what + "."));
}

JsonIn JsonIn::at(const char* key) const {
    std::optional<JsonIn> v = optional(key);
    if (!v) {
        const std::string where = m_path.empty() ? std::string(key) : m_path + "." + key;
        throw DecodeError(QString::fromStdString("No value for the key \"" + where + "\"."));
    }
    return *v;
}

std::optional<JsonIn> JsonIn::optional(const char* key) const {
    if (!m_value->is_object()) fail("is not an object");
    const auto it = m_value->find(key);
    // A null member counts as missing, so at() throws for null just as for an absent key.
    if (it == m_value->end() || it->is_null()) return std::nullopt;
    return JsonIn(*it, m_path.empty() ? std::string(key) : m_path + "." + key);
}

QString JsonIn::text() const {
    if (!m_value->is_string()) fail("is not a string");
    return QString::fromStdString(m_value->get_ref<const std::string&>());
}

QByteArray JsonIn::base64(const JsonIn& in) {
    const QString text = in.text();
    const auto decoded = QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    // The length must also be a multiple of four, so base64 without its padding is refused.
    if (!decoded || text.size() % 4 != 0) in.fail("is not base64");
    return *decoded;
}

QString JsonIn::pathAt(const char* key) const {
    // The text member is required even when the bytes come too; malformed base64 in "<key>_bytes"
    // throws rather than falling back to the text.
    const QString text = at(key).text();
    const std::string exact = std::string(key) + "_bytes";
    if (const std::optional<JsonIn> bytes = optional(exact.c_str())) return pathKey(base64(*bytes));
    return text;
}

std::optional<QString> JsonIn::optionalPath(const char* key) const {
    if (!optional(key)) return std::nullopt;
    return pathAt(key);
}

QStringList JsonIn::pathsAt(const char* key) const { return exactPaths(key, at(key).texts()); }

QStringList JsonIn::exactPaths(const char* key, QStringList out) const {
    const std::string exact = std::string(key) + "_bytes";
    const std::optional<JsonIn> bytes = optional(exact.c_str());
    if (!bytes) return out;
    const Json& list = bytes->array();
    // Elements pair by index, so a bytes list of another length throws; a null element keeps the
    // text at that index.
    if (static_cast<qsizetype>(list.size()) != out.size()) bytes->fail("does not match its paths");
    for (qsizetype i = 0; i < out.size(); ++i) {
        const JsonIn one(list[static_cast<std::size_t>(i)], bytes->m_path + "[" + std::to_string(i) + "]");
        if (!one.m_value->is_null()) out[i] = pathKey(base64(one));
    }
    return out;
}

bool JsonIn::flag() const {
    if (!m_value->is_boolean()) fail("is not a Boolean");
    return m_value->get<bool>();
}

std::uint64_t JsonIn::u64() const {
    if (m_value->is_number_unsigned()) return m_value->get<std::uint64_t>();
    // Negative integers parse as signed and are refused; floating values fail both tests, so 3.0
    // is refused too.
    if (m_value->is_number_integer() && m_value->get<std::int64_t>() >= 0)
        return static_cast<std::uint64_t>(m_value->get<std::int64_t>());
    fail("is not an unsigned integer");
}

std::uint32_t JsonIn::u32() const {
    const std::uint64_t v = u64();
    if (v > UINT32_MAX) fail("is out of range");
    return static_cast<std::uint32_t>(v);
}

std::int64_t JsonIn::i64() const {
    // Values above INT64_MAX parse as unsigned and would wrap if read as int64, so they are
    // reported as out of range first.
    if (m_value->is_number_unsigned() && m_value->get<std::uint64_t>() > static_cast<std::uint64_t>(INT64_MAX))
        fail("is out of range");
    if (!m_value->is_number_integer()) fail("is not an integer");
    return m_value->get<std::int64_t>();
}

const Json& JsonIn::array() const {
    if (!m_value->is_array()) fail("is not an array");
    return *m_value;
}

QStringList JsonIn::texts() const {
    return list([](const JsonIn& v) { return v.text(); });
}

std::string utf8(const QString& s) { return s.toStdString(); }

Json jsonPath(const QString& key) {
    const QByteArray bytes = pathBytes(key);
    if (isUtf8(bytes)) return bytes.toStdString();
    return Json{{"bytes", bytes.toBase64().toStdString()}};
}

Json jsonPaths(const QStringList& keys) {
    Json a = Json::array();
    for (const QString& k : keys) a.push_back(jsonPath(k));
    return a;
}

Json jsonTexts(const QStringList& list) {
    Json a = Json::array();
    for (const QString& s : list) a.push_back(utf8(s));
    return a;
}

QString dump(const Json& j) {
    // Replacement on invalid UTF-8 (never expected: QString converts to valid UTF-8).
    return QString::fromStdString(j.dump(-1, ' ', false, Json::error_handler_t::replace));
}

}  // namespace detail
}  // namespace kelvaro::app
