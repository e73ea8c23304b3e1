// The JSON settings file format: typed values that survive a restart.
#pragma once

#include <QSettings>

namespace orvia::detail {

// File layout: one JSON object whose members are the settings keys. Each
// value is an object with exactly one member naming its type:
//
//   {"bool": true}          {"int": 42}             {"double": 2.0}
//   {"string": "text"}      {"data": "<base64>"}    {"date": <UTC ms>}
//   {"array": [<tagged value>, ...]}
//   {"dict": {"name": <tagged value>, ...}}
//
// The tag is what keeps 2.0 a double and "AAE=" data rather than text. A
// member whose value is not a well-formed tagged value is skipped; a file
// that is not a JSON object fails to read.
QSettings::Format settingsJsonFormat();

QByteArray encodeSettings(const QSettings::SettingsMap& map);
bool decodeSettings(const QByteArray& bytes, QSettings::SettingsMap& map);

}  // namespace orvia::detail
