// The one narrow seam through which open results call the engine, so tests
// can put a fake in its place (one whose answers they hold back and release).
#pragma once

#include "kelvaro/engine.h"

#include <cstdint>

namespace kelvaro::app {

// One to one with the engine's results calls. Answers are owned by the
// handle until its next call, as with the engine itself.
class ResultsSeam {
public:
    virtual ~ResultsSeam() = default;
    virtual kv_results* openResults(const char* path, const char* rootsJson) = 0;
    virtual void closeResults(kv_results* r) = 0;
    virtual const char* lastError(kv_results* r) = 0;
    virtual const char* scanOverview(kv_results* r) = 0;
    virtual const char* groupRows(kv_results* r, const char* query) = 0;
    virtual const char* planPreview(kv_results* r, const char* query) = 0;
    virtual const char* facetQuery(kv_results* r, const char* query) = 0;
    virtual const char* setQuery(kv_results* r, const char* query) = 0;
    virtual const char* identicalSetDetail(kv_results* r, std::uint64_t index) = 0;
    virtual const char* overlapQuery(kv_results* r, const char* query) = 0;
    virtual const char* removedStatus(kv_results* r) = 0;
    virtual std::int32_t setProtected(kv_results* r, const char* json) = 0;
    virtual const char* deleteSelection(kv_results* r, const char* selection, std::int32_t toTrash,
                                        trash_callback callback, void* context) = 0;
    virtual const char* deleteFolders(kv_results* r, const char* folders, std::int32_t toTrash, trash_callback callback,
                                      void* context) = 0;
    // The host's checked Trash move, used by every later delete to the
    // Trash on the handle.
    virtual void setTrashCheckedCallback(kv_results* r, trash_checked_callback callback, void* context) = 0;
    // Any thread, while a delete runs on the handle.
    virtual void deleteProgress(kv_results* r, kv_delete_progress* progress) = 0;
    virtual void cancelDelete(kv_results* r) = 0;
    virtual std::int32_t exportResults(kv_results* r, const char* format, const char* path) = 0;
    // The entries the scan left out, a page at a time.
    virtual const char* scanSkipped(kv_results* r, const char* query) = 0;

    // Disk-space results.
    virtual const char* spaceOverview(kv_results* r) = 0;
    virtual const char* spaceChildren(kv_results* r, const char* query) = 0;
    virtual const char* spaceLargest(kv_results* r, const char* query) = 0;
    virtual const char* spaceSuggestions(kv_results* r, const char* query) = 0;
    virtual const char* spaceSkipped(kv_results* r, const char* query) = 0;
    virtual const char* spaceHistory(kv_results* r, const char* historyFolder) = 0;
    virtual const char* spaceTrashItems(kv_results* r, const char* request, trash_callback callback, void* context) = 0;
};

// The seam over the engine library. Shared, stateless.
ResultsSeam& realResults();

}  // namespace kelvaro::app
