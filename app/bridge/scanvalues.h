// The values that pass between the screens and the engine runner: scan
// settings, progress snapshots, a screen's scan state and the bridge's
// errors.
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace kelvaro::app {

// The settings of one scan; the screen that starts it sets every field.
struct ScanOptions {
    QStringList paths;
    std::uint64_t minSize = 0;
    std::uint64_t maxSize = 0;  // 0: no limit
    bool includeHidden = false;
    bool followSymlinks = false;
    std::uint32_t threads = 0;  // 0: automatic
    bool useSHA256 = false;
    bool ignoreBuildOutput = false;
    bool skipCredentials = false;
    bool analyzeDirs = false;
    QStringList excludeNames;
    QStringList excludePaths;
};

// A snapshot of a running scan.
struct ScanProgress {
    // Numbered as the engine's phase field.
    enum class Phase : std::uint32_t {
        idle = 0,
        scanning = 1,
        sizeGrouping = 2,
        quickHashing = 3,
        fullHashing = 4,
        analyzing = 5,
        writing = 6,
        done = 7,
    };
    static std::optional<Phase> phaseFromRaw(std::uint32_t raw);

    Phase phase = Phase::idle;
    std::uint64_t filesFound = 0;
    std::uint64_t done = 0;
    std::uint64_t total = 0;
    std::uint64_t bytesDone = 0;
    std::uint64_t bytesTotal = 0;
    std::uint64_t stalledMs = 0;
    // Entries left out so far: folders that could not be opened, files that
    // could not be read, paths past the length limit.
    std::uint64_t unreadable = 0;
    std::optional<QString> currentPath;  // a path key (pathkey.h)
    bool pathIsTail = false;

    // The share of the hashing work done, in 0…1; absent outside the two
    // hashing phases or while nothing is planned.
    std::optional<double> fraction() const;

    bool operator==(const ScanProgress&) const = default;
};

enum class ScanStatus { idle, scanning, complete, error };

// The bridge's errors, with the text the screens show.
struct KelvaroError {
    enum class Kind {
        invalidPath,
        invalidExclude,
        decodingFailed,
        initFailed,
        scanFailed,
        cancelled,
        unsupported,
        resultsBusy,       // another scan is writing the same results file
        folderUnreadable,  // a chosen folder is missing, not a folder, or cannot be listed
    };
    Kind kind;
    QString payload;  // the path, the rule or the decoding detail
    int code = 0;     // folderUnreadable: the errno that says why (ENOTDIR: not a folder)

    QString message() const;
    bool operator==(const KelvaroError&) const = default;

    static KelvaroError invalidPath(const QString& path) { return {Kind::invalidPath, path}; }
    static KelvaroError invalidExclude(const QString& rule) { return {Kind::invalidExclude, rule}; }
    static KelvaroError decodingFailed(const QString& detail) { return {Kind::decodingFailed, detail}; }
    static KelvaroError folderUnreadable(const QString& folder, int code) {
        return {Kind::folderUnreadable, folder, code};
    }
    static KelvaroError of(Kind kind) { return {kind, QString()}; }
};

}  // namespace kelvaro::app
