// DuplicateScanViewModel: what it takes from the user's stores.
#include "duplicatescanviewmodel.h"

namespace kelvaro::app {

void DuplicateScanViewModel::applyNeverScanRules(ScanOptions&) const {}

KeepSpec DuplicateScanViewModel::keepPreferencesSpec() const { return KeepSpec(); }

QStringList DuplicateScanViewModel::addProtectedFolder(const QString&) { return {}; }

}  // namespace kelvaro::app
