// The stored defaults of a scan's options: every key, its default and the
// one rule that reads it, for the settings window and both scan screens.
#pragma once

#include <QString>
#include <QVariant>

#include <cstdint>

namespace kelvaro::app {

class ScanDefaults {
public:
    // The options stored as a Boolean.
    enum class Flag { includeHidden, followSymlinks, useSHA256, ignoreBuildOutput, skipCredentials, analyzeDirs };
    // The options stored as a count.
    enum class Count { minSize, threads };

    static QString key(Flag flag);
    static QString key(Count count);
    static bool fallback(Flag flag);
    static std::int64_t fallback(Count count);

    // The read rules, on one stored value (an invalid QVariant when the key
    // is absent). A flag counts only as a Boolean; a count only as a whole
    // number that is not negative. Anything else, a text of digits or a
    // fraction included, reads as the default, so a stored file with a value
    // of another type still opens with every option as the settings window
    // shows it.
    static bool flagFrom(const QVariant& stored, bool fallback);
    static std::int64_t countFrom(const QVariant& stored, std::int64_t fallback);

    // The stored value under these rules; nothing is written by a read.
    static bool read(Flag flag);
    static std::int64_t read(Count count);
    static void write(Flag flag, bool on);
    static void write(Count count, std::int64_t value);
};

}  // namespace kelvaro::app
