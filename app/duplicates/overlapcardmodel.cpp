#include "overlapcardmodel.h"

#include "folderpaths.h"
#include "foldertexts.h"
#include "homefolder.h"
#include "pathkey.h"

namespace kelvaro::app {

FolderSelection::Item overlapItem(const OverlapRow& pair, bool isA) {
    const OverlapSide& s = isA ? pair.a : pair.b;
    const OverlapSide& other = isA ? pair.b : pair.a;
    return {s.path, s.bytes, FolderSelection::Justification::contained(other.path)};
}

OverlapSideView overlapSideView(const OverlapRow& pair, bool isA, const FolderSelection& selection, bool expanded,
                                const QString& home) {
    const OverlapSide& s = isA ? pair.a : pair.b;
    const OverlapSide& other = isA ? pair.b : pair.a;
    OverlapSideView v;
    v.path = s.path;
    v.name = paths::shownName(s.path);
    v.location = paths::homeForm(paths::parentFolder(s.path), home);
    v.facts = foldertext::sideFacts(s);
    v.share = double(foldertext::sharePercent(s.sharedFiles, s.files)) / 100.0;
    v.shareLine = foldertext::sideShareLine(s, isA);
    v.incomplete = !s.complete;
    v.copiesLine = foldertext::sideCopiesLine(s.identicalCopies);
    v.ignored = foldertext::sideIgnored(s.skippedEntries);
    if (s.onlyCount != 0) {
        v.onlyHeadline = foldertext::sideOnlyHeadline(s.onlyCount);
        for (const QString& p : foldertext::listedOnly(s.only, expanded)) v.listed << foldertext::onlyLabel(p, s.path);
        v.toggleTitle = foldertext::onlyToggleTitle(s.only.size(), expanded);
        v.notListed = foldertext::onlyNotListed(s.onlyCount, s.only.size());
    }
    v.locked = s.locked;
    v.offersTick = !s.locked &&
                   (pair.relation == OverlapRelation::sameContent || (pair.relation == OverlapRelation::aInB && isA) ||
                    (pair.relation == OverlapRelation::bInA && !isA));
    v.selected = selection.contains(s.path);
    v.keeperBlocked = !v.selected && !selection.isUntouched(other.path);
    return v;
}

OverlapCardModel::OverlapCardModel(QObject* parent) : QObject(parent) {}

void OverlapCardModel::setFindings(FolderFindingsModel* findings) {
    if (findings == m_findings) return;
    if (m_findings) disconnect(m_findings, nullptr, this, nullptr);
    m_findings = findings;
    if (m_findings) {
        for (auto signal : {&FolderFindingsModel::pairsChanged, &FolderFindingsModel::openPairChanged,
                            &FolderFindingsModel::selectionChanged})
            connect(m_findings, signal, this, &OverlapCardModel::rebuild);
    }
    emit findingsChanged();
    rebuild();
}

void OverlapCardModel::rebuild() {
    const QString before = pairId();
    m_pair = m_findings ? m_findings->openPairRow() : std::nullopt;
    // Another pair starts with both lists folded.
    if (pairId() != before) m_expandedA = m_expandedB = false;
    emit changed();
}

QString OverlapCardModel::headline() const {
    return m_pair ? foldertext::relationHeadline(m_pair->relation) : QString();
}

QString OverlapCardModel::explanation() const { return m_pair ? foldertext::relationExplanation(*m_pair) : QString(); }

OverlapSideView OverlapCardModel::side(bool isA) const {
    if (!m_pair || !m_findings) return {};
    return overlapSideView(*m_pair, isA, m_findings->selection(), isA ? m_expandedA : m_expandedB, userHomeFolder());
}

QVariantMap OverlapCardModel::sideMap(bool isA) const {
    const OverlapSideView v = side(isA);
    return {{QStringLiteral("letter"), isA ? QStringLiteral("A") : QStringLiteral("B")},
            {QStringLiteral("path"), v.path},
            {QStringLiteral("name"), v.name},
            {QStringLiteral("location"), v.location},
            {QStringLiteral("facts"), v.facts},
            {QStringLiteral("share"), v.share},
            {QStringLiteral("shareLine"), v.shareLine},
            {QStringLiteral("incomplete"), v.incomplete},
            {QStringLiteral("copiesLine"), v.copiesLine},
            {QStringLiteral("ignored"), v.ignored},
            {QStringLiteral("onlyHeadline"), v.onlyHeadline},
            {QStringLiteral("listed"), v.listed},
            {QStringLiteral("toggleTitle"), v.toggleTitle},
            {QStringLiteral("notListed"), v.notListed},
            {QStringLiteral("locked"), v.locked},
            {QStringLiteral("offersTick"), v.offersTick},
            {QStringLiteral("selected"), v.selected},
            {QStringLiteral("keeperBlocked"), v.keeperBlocked}};
}

void OverlapCardModel::tick(bool isA) {
    if (!m_pair || !m_findings) return;
    const OverlapSideView v = side(isA);
    if (!v.offersTick || v.keeperBlocked) return;
    const auto [next, refusal] = m_findings->selection().toggling(overlapItem(*m_pair, isA));
    if (refusal) m_findings->showNotice(*refusal);
    else m_findings->setSelection(next);
}

void OverlapCardModel::toggleExpanded(bool isA) {
    if (!m_pair) return;
    bool& expanded = isA ? m_expandedA : m_expandedB;
    expanded = !expanded;
    emit changed();
}

}  // namespace kelvaro::app
