// What the results tests share: the user defaults kept in a temporary
// folder, the scan overview a fake engine answers, and the text a failed
// call ends with.
#pragma once

#include "jsoncodec.h"
#include "resultssession.h"
#include "userdefaults.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <utility>

namespace kelvaro::app::test {

// Points the user defaults at a file in `folder` (never the user's own);
// false when the folder could not be made.
inline bool keepDefaultsIn(const QTemporaryDir& folder) {
    if (!folder.isValid()) return false;
    orvia::UserDefaults::standard().setStorageFile(folder.filePath(QStringLiteral("defaults.json")));
    return true;
}

// The overview of a duplicate scan of "/a": one group of two files.
inline const QByteArray kScanOverview = R"({"roots":["/a"],"generated_at":1000,"files_scanned":3,"bytes_scanned":30,
    "duplicate_groups":1,"duplicate_files":2,"space_savings":10,"scan_time_ns":5,"excluded_entries":0,
    "failed_paths":0})";

// The message of the failure a call ends with, "" when it succeeds.
template <class F>
QString failureOf(F&& call) {
    try {
        std::forward<F>(call)();
    } catch (const ResultsFailure& f) {
        return f.message();
    } catch (const DecodeError& e) {
        return QStringLiteral("decoding: ") + e.detail();
    }
    return QString();
}

}  // namespace kelvaro::app::test
