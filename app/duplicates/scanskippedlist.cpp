#include "scanskippedlist.h"

#include "duplicatetexts.h"
#include "folderpaths.h"
#include "homefolder.h"
#include "pathkey.h"

namespace kelvaro::app {

SkippedEntry scanSkippedEntry(const ScanSkip& skip) {
    SkippedEntry e;
    e.reason = scanSkipReasonRaw(skip.reason);
    e.path = skip.path;
    e.dir = skip.dir;
    e.reasonTitle = duptexts::skipReasonTitle(skip.reason);
    e.explanation = duptexts::skipReasonExplanation(skip.reason);
    e.unread = true;
    e.shownName = paths::shownName(skip.path);
    e.folder = paths::homeForm(paths::parentFolder(skip.path), userHomeFolder());
    return e;
}

SkippedList* makeScanSkippedList(std::int64_t expected,
                                 std::function<QFuture<ScanSkipped>(const ScanSkippedQuery&)> fetch, QObject* parent) {
    // The results list every reason at once.
    auto ask = [fetch = std::move(fetch)](const SkippedQuery& query) {
        ScanSkippedQuery q;
        q.offset = query.offset;
        q.limit = query.limit;
        return fetch(q);
    };
    SkippedList::Texts texts;
    texts.summary = [](std::int64_t total) { return duptexts::skippedSummary(std::uint64_t(total)); };
    return new SkippedList(expected, skippedPages<ScanSkipped>(std::move(ask), scanSkippedEntry), std::move(texts),
                           parent);
}

}  // namespace kelvaro::app
