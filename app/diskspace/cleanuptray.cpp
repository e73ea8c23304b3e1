/*
 * Keeps the disk-space cleanup tray: every change copies the SpaceTray value, edits the copy and
 * hands it to replace, which bumps the revision and emits changed. Picks that are refused set a
 * notice, and a single-shot timer clears it three seconds after it was last shown.
 */
#include "cleanuptray.h"

#include "diskspacetexts.h"
#include "pathkey.h"

namespace kelvaro::app {

CleanupTray::CleanupTray(QObject* parent) : QObject(parent) {
    m_noticeTimer.setSingleShot(true);
    m_noticeTimer.setInterval(3000);
    connect(&m_noticeTimer, &QTimer::timeout, this, [this] { setNotice(std::nullopt); });
}

QString CleanupTray::summary() const {
    std::uint64_t bytes = 0;
    for (const SpaceNode& n : m_tray.items) bytes += n.bytes;
    return spacetext::traySummary(m_tray.items.size(), bytes);
}

void CleanupTray::replace(const SpaceTray& tray, bool always) {
    // Without always, an equal tray leaves revision and signal untouched.
    if (!always && m_tray == tray) return;
    m_tray = tray;
    ++m_revision;
    emit changed();
}

void CleanupTray::add(const QList<SpaceNode>& nodes) {
    SpaceTray tray = m_tray;
    bool added = false;
    for (const SpaceNode& n : nodes) {
        // Checks run against the growing copy, so a node given twice, or one inside a folder added
        // earlier in the same call, is taken once.
        if (n.kind == SpaceNodeKind::all || !n.id || n.isProtected || n.root) continue;
        if (tray.contains(n) || tray.coveringFolder(n)) continue;
        tray.add(n);
        added = true;
    }
    // With nothing added the tray stays as it was and the notice explains why.
    if (added) replace(tray, true);
    else showNotice(QStringLiteral("All of these are already in the cleanup."));
}

void CleanupTray::toggle(const SpaceNode& node, const std::optional<QString>& refusal) {
    SpaceTray tray = m_tray;
    // Removal comes before the refusal check, so an item in the tray can always be taken out.
    if (tray.contains(node)) {
        tray.remove(node);
        replace(tray, true);
        return;
    }
    if (refusal) {
        showNotice(*refusal);
        return;
    }
    if (const std::optional<SpaceNode> folder = tray.coveringFolder(node)) {
        showNotice(QStringLiteral("Already in the cleanup with ") + shownPath(folder->name) + u'.');
        return;
    }
    tray.add(node);
    replace(tray);
}

std::optional<CleanupTray::Mark> CleanupTray::mark(const SpaceNode& node) const {
    // An empty tray marks nothing, without searching it.
    if (m_tray.items.isEmpty()) return std::nullopt;
    if (m_tray.contains(node)) return Mark::marked;
    if (m_tray.coveringFolder(node)) return Mark::covered;
    return std::nullopt;
}

QString CleanupTray::markRaw(const SpaceNode& node) const {
    const std::optional<Mark> m = mark(node);
    if (!m) return {};
    return *m == Mark::marked ? QStringLiteral("marked") : QStringLiteral("covered");
}

void CleanupTray::clear() {
    SpaceTray tray = m_tray;
    // Only the items are emptied; replace without always means clearing an empty tray emits
    // nothing.
    tray.items.clear();
    replace(tray);
}

void CleanupTray::showNotice(const QString& text) {
    // The restart gives each notice three full seconds, even when the same text is shown again and
    // setNotice emits nothing.
    setNotice(text);
    m_noticeTimer.start();
}

void CleanupTray::setNotice(const std::optional<QString>& text) {
    if (m_notice == text) return;
    m_notice = text;
    emit noticeChanged();
}

}  // namespace kelvaro::app
