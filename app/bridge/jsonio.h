// Checked reading and plain writing of JSON for the bridge's codecs; only the
// bridge's own .cpp files include it.
#pragma once

#include "jsoncodec.h"

#include <QList>
#include <QStringList>

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>

namespace kelvaro::app::detail {

// Keys keep the order they were written in, so a query's text is stable.
using Json = nlohmann::ordered_json;

// One value of a parsed answer with its place in the document (for the
// error text). Every getter checks the JSON type and throws DecodeError.
class JsonIn {
public:
    JsonIn(const Json& value, std::string path) : m_value(&value), m_path(std::move(path)) {}

    // Parses a whole document; malformed text throws.
    static Json parse(const QString& text);

    // A required member: missing or null throws.
    JsonIn at(const char* key) const;
    // An optional member: missing or null gives nothing.
    std::optional<JsonIn> optional(const char* key) const;

    QString text() const;
    // A path member of this object: the key of the exact bytes in "<key>_bytes"
    // (base64) when the engine sent them, else of the text's UTF-8 (see
    // pathkey.h). Malformed base64 throws.
    QString pathAt(const char* key) const;
    std::optional<QString> optionalPath(const char* key) const;
    // An array of paths: "<key>_bytes", when present, has the same length and
    // holds each element's bytes, or null where the text is exact.
    QStringList pathsAt(const char* key) const;
    // The texts of paths read from member `key` in some other shape, with
    // the exact bytes of "<key>_bytes" put in as pathsAt does.
    QStringList exactPaths(const char* key, QStringList texts) const;
    bool flag() const;
    std::uint64_t u64() const;
    std::uint32_t u32() const;
    std::int64_t i64() const;
    QStringList texts() const;

    // The elements of an array, each read by `read`.
    template <class F>
    auto list(F&& read) const -> QList<decltype(read(std::declval<const JsonIn&>()))> {
        QList<decltype(read(std::declval<const JsonIn&>()))> out;
        const Json& a = array();
        out.reserve(static_cast<qsizetype>(a.size()));
        for (std::size_t i = 0; i < a.size(); ++i)
            out.append(read(JsonIn(a[i], m_path + "[" + std::to_string(i) + "]")));
        return out;
    }

    // An enumeration from its raw text: a text outside the list throws.
    template <class E>
    E oneOf(std::optional<E> (*fromRaw)(const QString&)) const {
        if (const std::optional<E> e = fromRaw(text())) return *e;
        fail("is not one of the expected values");
    }

    [[noreturn]] void fail(const std::string& what) const;

private:
    const Json& array() const;
    static QByteArray base64(const JsonIn& in);

    const Json* m_value;
    std::string m_path;
};

// Reads a whole answer with `read`; the root must be an object.
template <class T>
T readAnswer(const QString& text, T (*read)(const JsonIn&)) {
    const Json root = JsonIn::parse(text);
    return read(JsonIn(root, ""));
}

// Reads a whole answer whose root is an array.
template <class T>
QList<T> readListAnswer(const QString& text, T (*read)(const JsonIn&)) {
    const Json root = JsonIn::parse(text);
    return JsonIn(root, "").list(read);
}

std::string utf8(const QString& s);
Json jsonTexts(const QStringList& list);
// A path key (pathkey.h) as a query takes it: a plain string when its bytes
// are valid UTF-8, else {"bytes": "<base64 of the exact bytes>"}.
Json jsonPath(const QString& key);
Json jsonPaths(const QStringList& keys);
// Compact text of a query.
QString dump(const Json& j);

}  // namespace kelvaro::app::detail
