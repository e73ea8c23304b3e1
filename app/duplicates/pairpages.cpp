#include "pairpages.h"

#include "folderpaths.h"
#include "foldertexts.h"
#include "pathkey.h"

namespace kelvaro::app {

PairPages::PairPages(QObject* parent) : QObject(parent) {
    m_model = new ValueListModel(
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
        [this](int row, int role) { return data(m_pairs.at(row), PairRole(role)); }, this);
    connect(this, &PairPages::openPairChanged, this, [this] { m_model->refreshRoles({int(PairRole::open)}); });
    for (auto signal : {&PairPages::changed, &PairPages::openPairChanged})
        connect(this, signal, this, &PairPages::openRowChanged);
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
    case PairRole::ticked: return m_selection.contains(p.a.path) || m_selection.contains(p.b.path);
    }
    return {};
}

void PairPages::show(QList<OverlapRow> rows, int total, int page) {
    if (rows == m_pairs && total == m_total && page == m_page) return;
    m_model->replace([&] {
        m_pairs = std::move(rows);
        m_total = total;
        m_page = page;
    });
    emit changed();
}

void PairPages::clear() {
    if (!m_pairs.isEmpty() || m_total != 0 || m_page != 0) {
        m_model->replace([this] {
            m_pairs.clear();
            m_total = m_page = 0;
        });
        emit changed();
    }
    setOpenPair(std::nullopt);
}

void PairPages::setSelection(const FolderSelection& selection) {
    if (selection == m_selection) return;
    m_selection = selection;
    m_model->refreshRoles({int(PairRole::ticked)});
}

void PairPages::setOpenPair(const std::optional<QString>& id) {
    if (id == m_openPair) return;
    m_openPair = id;
    emit openPairChanged();
}

int PairPages::openRowIndex() const {
    if (m_pairs.isEmpty()) return -1;
    for (qsizetype i = 0; m_openPair && i < m_pairs.size(); ++i)
        if (m_pairs.at(i).identity() == *m_openPair) return int(i);
    return 0;
}

std::optional<OverlapRow> PairPages::openRow() const {
    const int row = openRowIndex();
    return row < 0 ? std::nullopt : std::optional(m_pairs.at(row));
}

void PairPages::openAt(int row) {
    if (row >= 0 && row < m_pairs.size()) setOpenPair(m_pairs.at(row).identity());
}

QString PairPages::segment() const { return foldertext::overlappingSegment(m_total); }

}  // namespace kelvaro::app
