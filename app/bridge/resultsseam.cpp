/*
 * Connects ResultsSeam to the engine library: RealResults forwards each virtual call to the engine
 * function of the matching name, passing every argument through and returning the engine's result
 * as it is. It holds no state of its own, so realResults() hands the same instance to every
 * caller, and code that takes a ResultsSeam reference can be given a test fake instead.
 */
#include "resultsseam.h"

namespace kelvaro::app {
namespace {

class RealResults final : public ResultsSeam {
public:
    // roots is passed through even when null, as open and rereadIfChangedElsewhere do when
    // reopening a saved file.
    kv_results* openResults(const char* p, const char* roots) override { return open_results(p, roots); }
    void closeResults(kv_results* r) override { close_results(r); }
    const char* lastError(kv_results* r) override { return last_error(r); }
    const char* scanOverview(kv_results* r) override { return scan_overview(r); }
    const char* groupRows(kv_results* r, const char* q) override { return group_rows(r, q); }
    const char* planPreview(kv_results* r, const char* q) override { return plan_preview(r, q); }
    const char* facetQuery(kv_results* r, const char* q) override { return facet_query(r, q); }
    const char* setQuery(kv_results* r, const char* q) override { return set_query(r, q); }
    const char* identicalSetDetail(kv_results* r, std::uint64_t i) override { return identical_set_detail(r, i); }
    const char* overlapQuery(kv_results* r, const char* q) override { return overlap_query(r, q); }
    const char* removedStatus(kv_results* r) override { return removed_status(r); }
    const char* scanSkipped(kv_results* r, const char* q) override { return scan_skipped(r, q); }
    // A nonzero result means the list was refused; ResultsSession::applyProtected then asks
    // lastError for the reason.
    std::int32_t setProtected(kv_results* r, const char* json) override { return set_protected(r, json); }
    const char* deleteSelection(kv_results* r, const char* s, std::int32_t t, trash_callback cb, void* ctx) override {
        return delete_selection(r, s, t, cb, ctx);
    }
    const char* deleteFolders(kv_results* r, const char* f, std::int32_t t, trash_callback cb, void* ctx) override {
        return delete_folders(r, f, t, cb, ctx);
    }
    // ResultsSession::publish registers the checked Trash move here on every handle before making
    // that handle current.
    void setTrashCheckedCallback(kv_results* r, trash_checked_callback cb, void* ctx) override {
        set_trash_checked_callback(r, cb, ctx);
    }
    // Fills the caller's record in place; DeleteState::progress starts it zeroed and skips this
    // call for a null handle, so nothing open reads as all zero.
    void deleteProgress(kv_results* r, kv_delete_progress* p) override { delete_progress(r, p); }
    void cancelDelete(kv_results* r) override { cancel_delete(r); }
    std::int32_t exportResults(kv_results* r, const char* f, const char* p) override { return export_results(r, f, p); }
    const char* spaceOverview(kv_results* r) override { return space_overview(r); }
    const char* spaceChildren(kv_results* r, const char* q) override { return space_children(r, q); }
    const char* spaceLargest(kv_results* r, const char* q) override { return space_largest(r, q); }
    const char* spaceSuggestions(kv_results* r, const char* q) override { return space_suggestions(r, q); }
    const char* spaceSkipped(kv_results* r, const char* q) override { return space_skipped(r, q); }
    const char* spaceHistory(kv_results* r, const char* folder) override { return space_history(r, folder); }
    const char* spaceTrashItems(kv_results* r, const char* request, trash_callback cb, void* ctx) override {
        return space_trash_items(r, request, cb, ctx);
    }
};

}  // namespace

ResultsSeam& realResults() {
    // A function-local static: built once on the first call, with thread-safe initialization, and
    // kept until the program exits.
    static RealResults seam;
    return seam;
}

}  // namespace kelvaro::app
