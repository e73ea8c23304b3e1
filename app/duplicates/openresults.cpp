// DuplicateScanViewModel: what it does with the open results as a whole:
// protection, what follows a removal, and export.
#include "duplicatescanviewmodel.h"

#include "duplicatetexts.h"
#include "exportservice.h"
#include "homefolder.h"
#include "pathdisplay.h"
#include "pathkey.h"
#include "userdefaults.h"

#include <algorithm>

namespace kelvaro::app {

// Keep rules --------------------------------------------------------------------

KeepSpec DuplicateScanViewModel::keepSpec() const { return m_selection->keepSpec(); }

void DuplicateScanViewModel::restoreSaved() {
    whenDone(restore(), this, [this](Outcome<void>) { emit restoreEnded(); });
}

// Protect, refresh, export ---------------------------------------------------------

QFuture<void> DuplicateScanViewModel::protect(const QString& folder) {
    m_protecting = true;
    const QStringList folders = addProtectedFolder(folder);
    m_protecting = false;
    return followProtection(folders, QStringLiteral("Could not protect ") + shownPath(folder) + QStringLiteral(": "));
}

QFuture<void> DuplicateScanViewModel::followProtection(const QStringList& folders, const QString& failure) {
    Completion done;
    whenDone(m_results->applyProtectedFolders(folders), this, [this, failure, done](Outcome<void> applied) {
        if (!applied.ok()) {
            setError(failure + applied.error);
            done.finish();
            return;
        }
        m_selection->forgetKeptCopies();  // copies in the folder are locked now
        m_selection->selectionTouched();
        m_pages->selectionChanged();
        m_selection->refreshPlan();
        // Folder copies in it are locked now too: what their sets free
        // changes with them. The overview stays the scan's.
        if (m_overview && m_overview->hasDirectories) m_folderFindings->reloadWithFreshCopies();
        done.finish();
    });
    return done.future();
}

QFuture<void> DuplicateScanViewModel::refreshAfterRemoval(bool needsRescan) {
    if (needsRescan) return startScan();
    Completion done;
    whenDone(m_results->removedStatus(), this, [this, done](Outcome<RemovedStatus> removed) {
        setRemovedSince(removed.value.value_or(RemovedStatus{}));
        m_browser->forgetTree();
        m_pages->selectionChanged();
        m_browser->refreshTree();
        if (m_overview && m_overview->hasDirectories)
            m_folderFindings->reload(m_folderFindings->setsPage(), m_folderFindings->pairsPage(), false);
        // The facet list and the overview are not asked again: the overview
        // stays the scan's, and the removed count says what went since.
        done.finish();
    });
    return done.future();
}

QFuture<void> DuplicateScanViewModel::exportResults(ExportFormat format, const QString& path) {
    Completion done;
    setExportNotice(QString());
    whenDone(m_results->exportTo(path, format), this, [this, done, path](Outcome<void> written) {
        if (written.ok()) setExportNotice(exportNoticeText(path));
        else setError(QStringLiteral("Could not export the results: ") + written.error);
        done.finish();
    });
    return done.future();
}

QString DuplicateScanViewModel::exportNoticeText(const QString& path) {
    return QStringLiteral("The results were exported to “") + shownPath(path) + QStringLiteral("”.");
}

void DuplicateScanViewModel::setExportNotice(const QString& text) {
    if (text == m_exportNotice) return;
    m_exportNotice = text;
    emit exportNoticeChanged();
}

void DuplicateScanViewModel::exportTo(const QString& format, const QString& path) {
    if (const std::optional<ExportFormat> f = ExportService::formatFromName(format)) exportResults(*f, path);
}

}  // namespace kelvaro::app
