/*
 * Builds the card for the overlapping folder pair that PairPages has open, and turns a tick on one
 * side into a change of the TickedFolders selection. follow() connects both objects' change
 * signals to rebuild(), which copies the open pair and emits changed; each property is then worked
 * out afresh from that copy and the current selection. The card holds a pair only while both
 * objects are set, and switching to another pair folds both only-here lists.
 */
#include "overlapcardmodel.h"

#include "folderpaths.h"
#include "foldertexts.h"
#include "homefolder.h"
#include "pathkey.h"

namespace kelvaro::app {

FolderSelection::Item overlapItem(const OverlapRow& pair, bool isA) {
    const OverlapSide& s = isA ? pair.a : pair.b;
    const OverlapSide& other = isA ? pair.b : pair.a;
    // The item names the other side's path as the folder that contains it.
    return {s.path, s.bytes, FolderSelection::Justification::contained(other.path)};
}

OverlapSideView overlapSideView(const OverlapRow& pair, bool isA, const FolderSelection& selection, bool expanded,
                                const QString& home) {
    const OverlapSide& s = isA ? pair.a : pair.b;
    const OverlapSide& other = isA ? pair.b : pair.a;
    OverlapSideView v;
    v.letter = isA ? QStringLiteral("A") : QStringLiteral("B");
    v.path = s.path;
    v.name = paths::shownName(s.path);
    v.location = paths::homeForm(paths::parentFolder(s.path), home);
    v.facts = foldertext::sideFacts(s);
    // sharePercent comes back as a percent and is scaled to 0…1, so 80 becomes 0.8.
    v.share = double(foldertext::sharePercent(s.sharedFiles, s.files)) / 100.0;
    v.shareLine = foldertext::sideShareLine(s, isA);
    v.incomplete = !s.complete;
    v.copiesLine = foldertext::sideCopiesLine(s.identicalCopies);
    v.ignored = foldertext::sideIgnored(s.skippedEntries);
    // The only-here block is filled only when the side has such files; notListed compares the full
    // count with the paths carried in s.only.
    if (s.onlyCount != 0) {
        v.onlyHeadline = foldertext::sideOnlyHeadline(s.onlyCount);
        for (const QString& p : foldertext::listedOnly(s.only, expanded)) v.listed << foldertext::onlyLabel(p, s.path);
        v.toggleTitle = foldertext::onlyToggleTitle(s.only.size(), expanded);
        v.notListed = foldertext::onlyNotListed(s.onlyCount, s.only.size());
    }
    v.locked = s.locked;
    // Offered only on an unlocked, redundant side: either side for the same content, A for aInB, B
    // for bInA, and neither side for a partial overlap.
    v.offersTick = !s.locked &&
                   (pair.relation == OverlapRelation::sameContent || (pair.relation == OverlapRelation::aInB && isA) ||
                    (pair.relation == OverlapRelation::bInA && !isA));
    v.selected = selection.contains(s.path);
    // Blocked while this side is unticked and the selection no longer leaves the other side
    // untouched.
    v.keeperBlocked = !v.selected && !selection.isUntouched(other.path);
    return v;
}

OverlapCardModel::OverlapCardModel(QObject* parent) : QObject(parent) {}

void OverlapCardModel::setPairs(PairPages* pairs) {
    if (pairs == m_pairs) return;
    // Cuts every connection from the old pages to this card before following the new ones.
    if (m_pairs) disconnect(m_pairs, nullptr, this, nullptr);
    m_pairs = pairs;
    follow();
}

void OverlapCardModel::setTicked(TickedFolders* ticked) {
    if (ticked == m_ticked) return;
    if (m_ticked) disconnect(m_ticked, nullptr, this, nullptr);
    m_ticked = ticked;
    follow();
}

void OverlapCardModel::follow() {
    if (m_pairs) {
        using Signal = void (PairPages::*)();
        for (Signal signal : {Signal(&PairPages::changed), &PairPages::openPairChanged})
            connect(m_pairs, signal, this, &OverlapCardModel::rebuild, Qt::UniqueConnection);
    }
    if (m_ticked)
        connect(m_ticked, &TickedFolders::selectionChanged, this, &OverlapCardModel::rebuild, Qt::UniqueConnection);
    // Rebuilds at once so that the card matches the new objects without waiting for a signal.
    rebuild();
}

void OverlapCardModel::rebuild() {
    const QString before = pairId();
    // Clears the pair when either object is missing.
    m_pair = m_pairs && m_ticked ? m_pairs->openRow() : std::nullopt;
    // Another pair starts with both lists folded.
    if (pairId() != before) m_expandedA = m_expandedB = false;
    emit changed();
}

QString OverlapCardModel::headline() const {
    return m_pair ? foldertext::relationHeadline(m_pair->relation) : QString();
}

QString OverlapCardModel::explanation() const { return m_pair ? foldertext::relationExplanation(*m_pair) : QString(); }

OverlapSideView OverlapCardModel::side(bool isA) const {
    if (!m_pair || !m_ticked) return {};
    return overlapSideView(*m_pair, isA, m_ticked->selection(), isA ? m_expandedA : m_expandedB, userHomeFolder());
}

void OverlapCardModel::tick(bool isA) {
    if (!m_pair || !m_ticked) return;
    const OverlapSideView v = side(isA);
    // Applies the same rules the card shows, so a tick the view sends cannot get around offersTick
    // or keeperBlocked; toggling returns either the next selection or a refusal to report.
    if (!v.offersTick || v.keeperBlocked) return;
    const auto [next, refusal] = m_ticked->selection().toggling(overlapItem(*m_pair, isA));
    if (refusal) m_ticked->refuse(*refusal);
    else m_ticked->setSelection(next);
}

void OverlapCardModel::toggleExpanded(bool isA) {
    if (!m_pair) return;
    bool& expanded = isA ? m_expandedA : m_expandedB;
    expanded = !expanded;
    emit changed();
}

}  // namespace kelvaro::app
