/*
 * Maps between a path's raw bytes and a QString key: valid UTF-8 runs decode normally and each
 * byte that breaks UTF-8 becomes one lone surrogate in U+DC80..U+DCFF. sequenceAt judges validity
 * for both isUtf8 and pathKey. heldAt finds the held bytes again for pathBytes, shownPath and
 * hasHeldBytes. pathUrl and the settings helpers work from the recovered bytes.
 */
#include "pathkey.h"

namespace kelvaro::app {
namespace {

// Bytes below 0x80 are always valid UTF-8, so only 0x80..0xFF are ever held, giving
// U+DC80..U+DCFF.
constexpr char16_t kHeldBase = 0xDC00;  // + the byte (0x80..0xFF)

bool isHeld(QChar c) { return c.unicode() >= 0xDC80 && c.unicode() <= 0xDCFF; }

// A held byte is a low surrogate with no high one before it.
bool heldAt(const QString& key, qsizetype i) {
    // A low surrogate right after a high one is half of a real pair from valid UTF-8 (a character
    // above U+FFFF), not a held byte.
    return isHeld(key.at(i)) && !(i > 0 && key.at(i - 1).isHighSurrogate());
}

// The length of the valid UTF-8 sequence at `i`, or 0 (Unicode's table of
// well-formed byte sequences).
int sequenceAt(const QByteArray& b, qsizetype i) {
    // Past the end reads as 0x100, which fails every tail test, so a truncated sequence gives 0.
    const auto at = [&](qsizetype k) { return k < b.size() ? static_cast<unsigned char>(b[k]) : 0x100u; };
    const unsigned c = at(i);
    const auto tail = [&](qsizetype k) { return at(k) >= 0x80 && at(k) <= 0xBF; };
    if (c < 0x80) return 1;
    if (c >= 0xC2 && c <= 0xDF) return tail(i + 1) ? 2 : 0;
    if (c >= 0xE0 && c <= 0xEF) {
        const unsigned d = at(i + 1);
        // The second-byte ranges exclude overlong three-byte forms (E0) and encoded surrogates
        // (ED).
        const bool second = c == 0xE0 ? (d >= 0xA0 && d <= 0xBF) : c == 0xED ? (d >= 0x80 && d <= 0x9F) : tail(i + 1);
        return second && tail(i + 2) ? 3 : 0;
    }
    if (c >= 0xF0 && c <= 0xF4) {
        const unsigned d = at(i + 1);
        // F0 excludes overlong four-byte forms and F4 caps the code point at U+10FFFF; C0, C1,
        // F5..FF and lone continuation bytes fall through to 0.
        const bool second = c == 0xF0 ? (d >= 0x90 && d <= 0xBF) : c == 0xF4 ? (d >= 0x80 && d <= 0x8F) : tail(i + 1);
        return second && tail(i + 2) && tail(i + 3) ? 4 : 0;
    }
    return 0;
}

}  // namespace

bool isUtf8(const QByteArray& bytes) {
    for (qsizetype i = 0; i < bytes.size();) {
        const int n = sequenceAt(bytes, i);
        if (n == 0) return false;
        i += n;
    }
    return true;
}

QString pathKey(const QByteArray& bytes) {
    QString out;
    qsizetype run = 0;  // start of the current valid run
    qsizetype i = 0;
    while (i < bytes.size()) {
        const int n = sequenceAt(bytes, i);
        if (n > 0) {
            i += n;
            continue;
        }
        // For "a\xFFb": at i=1 the run "a" is flushed, U+DCFF is appended and the run restarts at
        // 2; "b" is added after the loop.
        out += QString::fromUtf8(bytes.constData() + run, i - run);
        out += QChar(char16_t(kHeldBase + static_cast<unsigned char>(bytes[i])));
        run = ++i;
    }
    // No byte was held, so the whole input is one valid run.
    if (run == 0) return QString::fromUtf8(bytes);
    out += QString::fromUtf8(bytes.constData() + run, bytes.size() - run);
    return out;
}

QByteArray pathBytes(const QString& key) {
    QByteArray out;
    qsizetype run = 0;
    for (qsizetype i = 0; i < key.size(); ++i) {
        if (!heldAt(key, i)) continue;
        out += QStringView(key).mid(run, i - run).toUtf8();
        out += static_cast<char>(key.at(i).unicode() - kHeldBase);
        run = i + 1;
    }
    if (run == 0) return key.toUtf8();
    out += QStringView(key).mid(run).toUtf8();
    return out;
}

QUrl pathUrl(const QString& key) {
    // toPercentEncoding leaves only unreserved ASCII and the slash as they are, so a space goes as
    // %20 and each non-ASCII byte as its own %XX.
    return QUrl::fromEncoded("file://" + pathBytes(key).toPercentEncoding("/"), QUrl::StrictMode);
}

QVariant storedPath(const QString& key) {
    const QByteArray bytes = pathBytes(key);
    return isUtf8(bytes) ? QVariant(key) : QVariant(bytes);
}

std::optional<QString> pathFromStored(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::QString: return value.toString();
    case QMetaType::QByteArray: return pathKey(value.toByteArray());
    default: return std::nullopt;
    }
}

QStringList storedPathList(const QVariant& list) {
    QStringList keys;
    for (const QVariant& v : list.toList())
        if (const std::optional<QString> key = pathFromStored(v)) keys << *key;
    return keys;
}

bool hasHeldBytes(const QString& key) {
    for (qsizetype i = 0; i < key.size(); ++i)
        if (heldAt(key, i)) return true;
    return false;
}

QString shownPath(const QString& key) {
    if (!hasHeldBytes(key)) return key;
    static const char16_t hex[] = u"0123456789ABCDEF";
    QString out;
    out.reserve(key.size() + 16);
    for (qsizetype i = 0; i < key.size(); ++i) {
        const QChar c = key.at(i);
        if (heldAt(key, i)) {
            const unsigned byte = c.unicode() - kHeldBase;
            out += QStringLiteral("\\x");
            out += QChar(hex[byte >> 4]);
            out += QChar(hex[byte & 0xF]);
        } else if (c == u'\\') {
            out += QStringLiteral("\\\\");
        } else {
            out += c;
        }
    }
    return out;
}

QString shownPathNote(const QString& key) {
    return hasHeldBytes(key) ? QStringLiteral(
                                   "This name is not valid text; bytes that are not UTF-8 are shown as "
                                   "\\xFF and a backslash as \\\\.")
                             : QString();
}

}  // namespace kelvaro::app
