// The kinds of files a disk-space scan suggests for removal, as one key that
// the engine's answers, the Disk Space screen, the shell and the Results page
// all name them by.
#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace kelvaro::app {

enum class SpaceSuggestKey { buildOutput, caches, partialDownloads, staleLargeFiles };
// The engine's raw text ("build_output", "caches", "partial_downloads",
// "stale_large_files"), also the form QML passes a kind around in.
QString spaceSuggestKeyRaw(SpaceSuggestKey k);
std::optional<SpaceSuggestKey> spaceSuggestKeyFromRaw(const QString& raw);

}  // namespace kelvaro::app
