// The entries a duplicate scan left out, as rows of the shared skipped list:
// each with the reason's title and explanation, its name and the folder
// holding it, under the summary of how many there are.
#pragma once

#include "scanskipped.h"
#include "skippedlist.h"

#include <QFuture>

#include <cstdint>
#include <functional>

namespace kelvaro::app {

// One entry as its row shows it; every entry listed could not be read.
SkippedEntry scanSkippedEntry(const ScanSkip& skip);

// The list of what the scan left out. `expected`: the count the overview
// gives, shown until the first page tells the list's own total; `fetch`
// asks the results for a page.
SkippedList* makeScanSkippedList(std::int64_t expected,
                                 std::function<QFuture<ScanSkipped>(const ScanSkippedQuery&)> fetch,
                                 QObject* parent = nullptr);

}  // namespace kelvaro::app
