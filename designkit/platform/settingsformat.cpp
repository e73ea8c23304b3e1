/*
 * Stores QSettings maps as JSON text in which every value is wrapped in a one-member object naming
 * its type, so a value read back has the type it was written with. encodeValue and decodeValue
 * recurse through lists and maps, and encodeSettings and decodeSettings apply them to each
 * top-level key. readJson and writeJson adapt those two to the callbacks that settingsJsonFormat
 * registers with QSettings. Values of unsupported types are dropped on write, while a malformed
 * value on read costs only its own top-level key.
 */
#include "settingsformat.h"

#include <QDateTime>
#include <QIODevice>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

#include <cmath>
#include <optional>

namespace orvia::detail {
namespace {

// Declared ahead of its definition because the list and map cases call it recursively.
QJsonValue encodeValue(const QVariant& v);

QJsonObject tagged(const char* tag, const QJsonValue& payload) {
    QJsonObject o;
    o.insert(QLatin1String(tag), payload);
    return o;
}

// Only the listed type ids are encoded; any other, including a plain int rather than a qint64,
// gives Undefined, and every caller drops Undefined results, so such a value is simply absent from
// the file.
QJsonValue encodeValue(const QVariant& v) {
    switch (v.typeId()) {
    case QMetaType::Bool: return tagged("bool", v.toBool());
    case QMetaType::LongLong: return tagged("int", v.toLongLong());
    case QMetaType::Double: return tagged("double", v.toDouble());
    case QMetaType::QString: return tagged("string", v.toString());
    case QMetaType::QByteArray: return tagged("data", QString::fromLatin1(v.toByteArray().toBase64()));
    // The date is kept as milliseconds since the epoch, so the instant survives but not its time
    // zone; decodeValue rebuilds it in UTC.
    case QMetaType::QDateTime: return tagged("date", v.toDateTime().toMSecsSinceEpoch());
    case QMetaType::QVariantList: {
        QJsonArray a;
        for (const QVariant& item : v.toList()) {
            QJsonValue e = encodeValue(item);
            if (!e.isUndefined()) a.append(e);
        }
        return tagged("array", a);
    }
    case QMetaType::QVariantMap: {
        QJsonObject o;
        const QVariantMap m = v.toMap();
        for (auto it = m.begin(); it != m.end(); ++it) {
            QJsonValue e = encodeValue(it.value());
            if (!e.isUndefined()) o.insert(it.key(), e);
        }
        return tagged("dict", o);
    }
    default: return QJsonValue(QJsonValue::Undefined);
    }
}

// Gives nullopt for anything but an object with exactly one known tag whose payload has that tag's
// JSON type; inside an array or dict, one bad element fails the whole container.
std::optional<QVariant> decodeValue(const QJsonValue& j) {
    if (!j.isObject()) return std::nullopt;
    const QJsonObject o = j.toObject();
    if (o.size() != 1) return std::nullopt;
    const QString tag = o.begin().key();
    const QJsonValue p = o.begin().value();
    if (tag == QLatin1String("bool")) {
        if (!p.isBool()) return std::nullopt;
        return QVariant(p.toBool());
    }
    if (tag == QLatin1String("int") || tag == QLatin1String("date")) {
        if (!p.isDouble()) return std::nullopt;
        // Integers within qint64 keep every digit in Qt 6's JSON values; a
        // fraction or a value past the range is not an integer we wrote.
        const qint64 i = p.toInteger(std::numeric_limits<qint64>::min());
        const double d = p.toDouble();
        if (i == std::numeric_limits<qint64>::min() && d != static_cast<double>(i)) return std::nullopt;
        if (tag == QLatin1String("date")) return QVariant(QDateTime::fromMSecsSinceEpoch(i, Qt::UTC));
        return QVariant(i);
    }
    if (tag == QLatin1String("double")) {
        if (!p.isDouble()) return std::nullopt;
        return QVariant(p.toDouble());
    }
    if (tag == QLatin1String("string")) {
        if (!p.isString()) return std::nullopt;
        return QVariant(p.toString());
    }
    if (tag == QLatin1String("data")) {
        if (!p.isString()) return std::nullopt;
        // AbortOnBase64DecodingErrors makes malformed base64 fail here instead of decoding to
        // partial bytes.
        auto r = QByteArray::fromBase64Encoding(p.toString().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
        if (!r) return std::nullopt;
        return QVariant(*r);
    }
    if (tag == QLatin1String("array")) {
        if (!p.isArray()) return std::nullopt;
        QVariantList list;
        for (const QJsonValue& e : p.toArray()) {
            auto item = decodeValue(e);
            if (!item) return std::nullopt;
            list.append(*item);
        }
        return QVariant(list);
    }
    if (tag == QLatin1String("dict")) {
        if (!p.isObject()) return std::nullopt;
        QVariantMap map;
        const QJsonObject d = p.toObject();
        for (auto it = d.begin(); it != d.end(); ++it) {
            auto item = decodeValue(it.value());
            if (!item) return std::nullopt;
            map.insert(it.key(), *item);
        }
        return QVariant(map);
    }
    return std::nullopt;
}

// Reads the whole device in one call and leaves the parsing to decodeSettings.
bool readJson(QIODevice& device, QSettings::SettingsMap& map) { return decodeSettings(device.readAll(), map); }

bool writeJson(QIODevice& device, const QSettings::SettingsMap& map) {
    const QByteArray bytes = encodeSettings(map);
    // A short write counts as failure, so QSettings sees an error rather than a truncated file
    // reported as saved.
    return device.write(bytes) == bytes.size();
}

}  // namespace

// Top-level keys whose values cannot be encoded are left out of the file rather than failing the
// write.
QByteArray encodeSettings(const QSettings::SettingsMap& map) {
    QJsonObject root;
    for (auto it = map.begin(); it != map.end(); ++it) {
        QJsonValue e = encodeValue(it.value());
        if (!e.isUndefined()) root.insert(it.key(), e);
    }
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

bool decodeSettings(const QByteArray& bytes, QSettings::SettingsMap& map) {
    // An empty file is a store that was never written.
    if (bytes.trimmed().isEmpty()) return true;
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    // A parse error or a top-level array fails the read; after this, entries are inserted into map
    // without clearing it, and a key whose value does not decode is skipped while the others still
    // load.
    if (error.error != QJsonParseError::NoError || !doc.isObject()) return false;
    const QJsonObject root = doc.object();
    for (auto it = root.begin(); it != root.end(); ++it) {
        if (auto v = decodeValue(it.value())) map.insert(it.key(), *v);
    }
    return true;
}

QSettings::Format settingsJsonFormat() {
    // The function-local static registers the format on the first call only; later calls return
    // the same Format, which QSettings constructors take to read and write files with the json
    // extension and case-sensitive keys.
    static const QSettings::Format format = QSettings::registerFormat(QStringLiteral("json"), readJson, writeJson,
                                                                      Qt::CaseSensitive);
    return format;
}

}  // namespace orvia::detail
