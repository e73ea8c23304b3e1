// DuplicateScanViewModel: what it takes from the user's stores.
#include "duplicatescanviewmodel.h"

#include "customexcludes.h"
#include "folderpaths.h"
#include "homefolder.h"
#include "pathkey.h"
#include "keeppreferences.h"
#include "protectedfolders.h"

namespace kelvaro::app {

void DuplicateScanViewModel::applyNeverScanRules(ScanOptions& options) const {
    const CustomExcludes::Split rules = CustomExcludes::storedRules();
    options.excludeNames = rules.names;
    options.excludePaths = rules.paths;
}

KeepSpec DuplicateScanViewModel::keepPreferencesSpec() const {
    KeepSpec spec;
    spec.preferUnder = m_keepPrefs->preferUnder();
    spec.avoidUnder = m_keepPrefs->avoidUnder();
    spec.fallback = m_keepPrefs->fallback();
    spec.byType = m_keepPrefs->byType();
    return spec;
}

// Through the one shared store: a store of its own would be overwritten by
// the settings window's next edit, dropping this folder again.
QStringList DuplicateScanViewModel::addProtectedFolder(const QString& folder) {
    ProtectedFolders& store = ProtectedFolders::shared();
    store.add(folder);
    return store.folders();
}

void DuplicateScanViewModel::followProtectedFolders() {
    // Folders protected in Settings or in another window while results are
    // open: the rows, the figures and the plan follow at once, not only the
    // next delete.
    connect(&ProtectedFolders::shared(), &ProtectedFolders::foldersChanged, this, [this] {
        if (m_protecting || !m_overview || m_status != ScanStatus::complete) return;
        followProtection(ProtectedFolders::shared().folders(),
                         QStringLiteral("Could not apply the protected folders: "));
    });
}

void DuplicateScanViewModel::createKeepPreferences() {
    m_keepPrefs = new KeepPreferences(this);
    for (auto signal : {&KeepPreferences::preferUnderChanged, &KeepPreferences::avoidUnderChanged,
                        &KeepPreferences::fallbackChanged, &KeepPreferences::byTypeChanged})
        connect(m_keepPrefs, signal, this, &DuplicateScanViewModel::keepSpecChanged);
}

}  // namespace kelvaro::app
