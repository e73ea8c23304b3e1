/*
 * Builds the texts a delete run shows for files or for folders; each closure keeps `items` and
 * words the progress line and the report in the current locale.
 */
#include "deletepage.h"

namespace kelvaro::app {

DeletePage duplicateDeletePage(duptexts::DeleteItems items) {
    DeletePage page;
    page.progressText = [items](bool permanent, std::uint64_t done, std::uint64_t total) {
        return duptexts::deleteProgress(permanent, done, total, QLocale(), items);
    };
    page.reportText = [items](const DeleteReport& report, bool permanent) {
        return duptexts::reportSentences(report, permanent, QLocale(), items);
    };
    // Only the folders value gets folder wording; any other value is worded as files.
    page.failurePrefix = items == duptexts::DeleteItems::folders ? QStringLiteral("Could not delete the folders: ")
                                                                 : QStringLiteral("Could not delete the files: ");
    return page;
}

}  // namespace kelvaro::app
