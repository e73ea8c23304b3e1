// Paths as the models hold them: a text that keeps a path's exact bytes.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariant>

#include <optional>

namespace kelvaro::app {

// The key of the path with these bytes. Valid UTF-8 reads as its text; each
// byte that is not part of valid UTF-8 is held as the lone surrogate
// U+DC80 + (byte - 0x80), which no valid UTF-8 decodes to. So two paths have
// equal keys exactly when their bytes are equal (two names that both show as
// "copy-�.bin" stay two keys), and a key can go through QML and come back
// unchanged.
QString pathKey(const QByteArray& bytes);
// The exact bytes of a key (the inverse of pathKey). Text that did not come
// from pathKey converts as UTF-8.
QByteArray pathBytes(const QString& key);
// The file URL of the key's exact bytes, each byte outside the URL's plain
// characters percent-encoded ("/tmp/copy-\xff.bin" gives
// file:///tmp/copy-%FF.bin). QUrl::fromLocalFile takes text and would name
// another file for a name that is not UTF-8.
QUrl pathUrl(const QString& key);
// A path as the settings keep it: its text when the bytes are UTF-8, else
// the bytes themselves (a QByteArray), which text would lose.
QVariant storedPath(const QString& key);
// The key of a stored path: a text (also the form every path had before
// bytes were kept) or bytes; nothing for any other value.
std::optional<QString> pathFromStored(const QVariant& value);
// The keys of a stored list of paths; entries of any other kind are left out.
QStringList storedPathList(const QVariant& list);
// The key as the user reads it; every text that shows a path or a name goes
// through here. A valid name shows as it is. In one that is not valid UTF-8,
// each byte outside valid UTF-8 shows as "\xFF" (upper-case hex) and each
// backslash as "\\", so two such names never read alike: "copy-\xFF.bin"
// and "copy-\xFE.bin", not "copy-�.bin" twice. shownPathNote says a
// name is escaped, which tells it from a valid name that reads the same.
QString shownPath(const QString& key);
// True when the key holds bytes that are not UTF-8, so shownPath escapes it.
bool hasHeldBytes(const QString& key);
// The note that goes with an escaped name wherever its full form is shown
// (a tooltip): empty for a valid name.
QString shownPathNote(const QString& key);
// True when the bytes are valid UTF-8 (no overlong forms, no surrogates,
// nothing above U+10FFFF).
bool isUtf8(const QByteArray& bytes);

}  // namespace kelvaro::app
