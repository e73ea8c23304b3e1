/*
 * Maps each scan option to its settings key and default through two tables indexed by the
 * enumerations, and reads every stored value through flagFrom or countFrom, so a value of the
 * wrong type falls back to the default.
 */
#include "scandefaults.h"

#include "userdefaults.h"

namespace kelvaro::app {
namespace {

struct FlagEntry {
    const char* key;
    bool fallback;
};

struct CountEntry {
    const char* key;
    std::int64_t fallback;
};

// In the order of the enumerations.
constexpr FlagEntry kFlags[] = {
    {"defaultIncludeHidden", true}, {"defaultFollowSymlinks", false}, {"useSHA256", false},
    {"ignoreBuildOutput", true},    {"skipCredentials", true},        {"analyzeDirs", false},
};

// Indexed by Count the same way: minSize is 0, threads is 1; a new enumerator needs its row here
// at the same position.
constexpr CountEntry kCounts[] = {
    {"defaultMinSize", 0},
    {"threadCount", 0},
};

// Example: Flag::skipCredentials is 4, so it reads kFlags[4], key "skipCredentials", default true.
const FlagEntry& entry(ScanDefaults::Flag flag) { return kFlags[static_cast<int>(flag)]; }
const CountEntry& entry(ScanDefaults::Count count) { return kCounts[static_cast<int>(count)]; }

orvia::UserDefaults& store() { return orvia::UserDefaults::standard(); }

}  // namespace

QString ScanDefaults::key(Flag flag) { return QString::fromLatin1(entry(flag).key); }
QString ScanDefaults::key(Count count) { return QString::fromLatin1(entry(count).key); }
bool ScanDefaults::fallback(Flag flag) { return entry(flag).fallback; }
std::int64_t ScanDefaults::fallback(Count count) { return entry(count).fallback; }

bool ScanDefaults::flagFrom(const QVariant& stored, bool fallback) {
    return stored.typeId() == QMetaType::Bool ? stored.toBool() : fallback;
}

std::int64_t ScanDefaults::countFrom(const QVariant& stored, std::int64_t fallback) {
    // The store reads every whole number back as qint64; a Boolean, a double
    // or a text is another type.
    switch (stored.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong: {
        const qint64 n = stored.toLongLong();
        // A negative count, such as -5, reads as the default.
        return n < 0 ? fallback : n;
    }
    case QMetaType::UInt:
    case QMetaType::ULongLong: {
        const qulonglong n = stored.toULongLong();
        // An unsigned value above INT64_MAX does not fit the signed result, so it also reads as
        // the default.
        return n > qulonglong(INT64_MAX) ? fallback : std::int64_t(n);
    }
    default: return fallback;
    }
}

bool ScanDefaults::read(Flag flag) { return flagFrom(store().value(key(flag)), fallback(flag)); }
std::int64_t ScanDefaults::read(Count count) { return countFrom(store().value(key(count)), fallback(count)); }
void ScanDefaults::write(Flag flag, bool on) { store().setValue(key(flag), on); }
// The cast stores a qint64, a type countFrom accepts on reading.
void ScanDefaults::write(Count count, std::int64_t value) { store().setValue(key(count), qint64(value)); }

}  // namespace kelvaro::app
