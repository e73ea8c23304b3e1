// A folder handed to the duplicate screen by another screen.
#include "duplicatescanviewmodel.h"

namespace kelvaro::app {

void DuplicateScanViewModel::startWithFolder(const QString& folder) {
    const auto running = [](const std::optional<DeleteProgress>& p) { return p && p->running; };
    // The folder would take the place of work under way: it is dropped.
    if (status() == ScanStatus::scanning || running(selection()->removing()) || running(folderFindings()->removing()))
        return;
    newScan();
    setup()->setFolders({folder});
}

}  // namespace kelvaro::app
