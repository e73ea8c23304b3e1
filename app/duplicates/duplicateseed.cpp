// A folder handed to the duplicate screen by another screen.
#include "duplicatescanviewmodel.h"

namespace kelvaro::app {

void DuplicateScanViewModel::startWithFolder(const QString& folder) {
    // The folder would take the place of work under way: it is dropped.
    if (status() == ScanStatus::scanning || selection()->run()->isBusy()) return;
    newScan();
    setup()->setFolders({folder});
}

}  // namespace kelvaro::app
