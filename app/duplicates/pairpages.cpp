#include "pairpages.h"

#include "folderpaths.h"
#include "foldertexts.h"
#include "pathkey.h"

namespace kelvaro::app {

PairPages::PairPages(QObject* parent)
    : FolderPages(
          namedRoles<PairRole>({{PairRole::pairId, "pairId"},
                                {PairRole::relation, "relation"},
                                {PairRole::open, "open"},
                                {PairRole::share, "share"},
                                {PairRole::sharedSize, "sharedSize"},
                                {PairRole::badge, "badge"},
                                {PairRole::badgeSides, "badgeSides"},
                                {PairRole::partial, "partial"},
                                {PairRole::nameA, "nameA"},
                                {PairRole::nameB, "nameB"},
                                {PairRole::help, "help"},
                                {PairRole::ticked, "ticked"}}),
          [this] { return int(m_pairs.size()); },
          [this](int row, int role) { return data(m_pairs.at(row), PairRole(role)); }, int(PairRole::ticked),
          foldertext::overlappingSegment, parent) {
    connect(this, &PairPages::openPairChanged, this, [this] { rowsModel()->refreshRoles({int(PairRole::open)}); });
    connect(this, &FolderPages::changed, this, &PairPages::openRowChanged);
    connect(this, &PairPages::openPairChanged, this, &PairPages::openRowChanged);
}

QVariant PairPages::data(const OverlapRow& p, PairRole role) const {
    switch (role) {
    case PairRole::pairId: return p.identity();
    case PairRole::relation: return overlapRelationRaw(p.relation);
    case PairRole::open: {
        const auto open = openRow();
        return open && open->identity() == p.identity();
    }
    case PairRole::share: return foldertext::pairShare(p);
    case PairRole::sharedSize: return foldertext::size(foldertext::pairSharedBytes(p));
    case PairRole::badge: return foldertext::relationBadge(p.relation);
    case PairRole::badgeSides: return foldertext::relationBadge(p.relation).split(QStringLiteral(" ⊂ "));
    case PairRole::partial: return p.relation == OverlapRelation::overlap;
    case PairRole::nameA: return QStringLiteral("A  ") + shownPath(paths::lastComponent(p.a.path));
    case PairRole::nameB: return QStringLiteral("B  ") + shownPath(paths::lastComponent(p.b.path));
    case PairRole::help: return foldertext::pairHelp(p.a.path, p.b.path);
    case PairRole::ticked: return selection().contains(p.a.path) || selection().contains(p.b.path);
    }
    return {};
}

void PairPages::show(QList<OverlapRow> rows, int total, int page) {
    if (takePage(m_pairs, rows, total, page)) emit changed();
}

void PairPages::clear() {
    if (dropPage(m_pairs)) emit changed();
    setOpenPair(std::nullopt);
}

void PairPages::setOpenPair(const std::optional<QString>& id) {
    if (id == m_openPair) return;
    m_openPair = id;
    emit openPairChanged();
}

int PairPages::openRowIndex() const {
    return openIndexOf(m_pairs, m_openPair, [](const OverlapRow& p) { return p.identity(); });
}

std::optional<OverlapRow> PairPages::openRow() const {
    const int row = openRowIndex();
    return row < 0 ? std::nullopt : std::optional(m_pairs.at(row));
}

void PairPages::openAt(int row) {
    if (row >= 0 && row < m_pairs.size()) setOpenPair(m_pairs.at(row).identity());
}

}  // namespace kelvaro::app
