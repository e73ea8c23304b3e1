#include "setdetailmodel.h"

#include "folderpaths.h"
#include "foldertexts.h"
#include "formatters.h"
#include "homefolder.h"
#include "pathkey.h"
#include "pathlabels.h"

namespace kelvaro::app {

QList<SetCopyLine> setCopyLines(const IdenticalSet& set, const QList<IdenticalDir>& shown,
                                const FolderSelection& selection, const QString& home) {
    QStringList paths;
    for (const IdenticalDir& d : shown) paths << d.path;
    const QStringList labels = distinctPathLabels(paths, set.commonParent, home);
    const bool complete = set.count <= shown.size();

    int ticked = 0;
    for (const IdenticalDir& d : shown)
        if (selection.contains(d.path)) ++ticked;
    std::optional<QString> keeper;
    if (!shown.isEmpty() && ticked == shown.size() - 1) {
        for (const IdenticalDir& d : shown)
            if (!selection.contains(d.path)) {
                keeper = d.path;
                break;
            }
    }

    QList<SetCopyLine> lines;
    lines.reserve(shown.size());
    for (qsizetype i = 0; i < shown.size(); ++i) {
        SetCopyLine line;
        line.dir = shown[i];
        line.label = labels.value(i);
        line.isKeeper = keeper && *keeper == line.dir.path;
        line.selected = selection.contains(line.dir.path);
        const FolderSelection::Item item{line.dir.path, set.bytes, FolderSelection::Justification::identical(paths)};
        line.blocked = !line.selected && complete && !selection.hasUntouchedCopy(item);
        line.tappable = !line.isKeeper && !line.dir.locked && !line.blocked;
        line.offersKeep = complete && !line.isKeeper && !line.dir.locked;
        lines << line;
    }
    return lines;
}

SetDetailModel::SetDetailModel(QObject* parent) : QObject(parent) {
    m_copies = new ValueListModel(
        namedRoles<CopyRole>({{CopyRole::path, "path"},
                              {CopyRole::label, "label"},
                              {CopyRole::locked, "locked"},
                              {CopyRole::newest, "newest"},
                              {CopyRole::ignored, "ignored"},
                              {CopyRole::isKeeper, "isKeeper"},
                              {CopyRole::selected, "selected"},
                              {CopyRole::blocked, "blocked"},
                              {CopyRole::tappable, "tappable"},
                              {CopyRole::offersKeep, "offersKeep"}}),
        [this] { return int(m_lines.size()); },
        [this](int row, int role) -> QVariant {
            const SetCopyLine& l = m_lines.at(row);
            switch (CopyRole(role)) {
            case CopyRole::path: return l.dir.path;
            case CopyRole::label: return l.label;
            case CopyRole::locked: return l.dir.locked;
            case CopyRole::newest: return foldertext::newestFile(l.dir.newestMtime);
            case CopyRole::ignored: return foldertext::ignoredCount(l.dir.skippedEntries);
            case CopyRole::isKeeper: return l.isKeeper;
            case CopyRole::selected: return l.selected;
            case CopyRole::blocked: return l.blocked;
            case CopyRole::tappable: return l.tappable;
            case CopyRole::offersKeep: return l.offersKeep;
            }
            return {};
        },
        this);
}

void SetDetailModel::setSets(SetPages* sets) {
    if (sets == m_sets) return;
    if (m_sets) disconnect(m_sets, nullptr, this, nullptr);
    m_sets = sets;
    follow();
}

void SetDetailModel::setTicked(TickedFolders* ticked) {
    if (ticked == m_ticked) return;
    if (m_ticked) disconnect(m_ticked, nullptr, this, nullptr);
    m_ticked = ticked;
    follow();
}

void SetDetailModel::follow() {
    if (m_sets) {
        using Signal = void (SetPages::*)();
        for (Signal signal : {Signal(&SetPages::changed), &SetPages::openSetChanged, &SetPages::membersChanged})
            connect(m_sets, signal, this, &SetDetailModel::rebuild, Qt::UniqueConnection);
    }
    if (m_ticked)
        connect(m_ticked, &TickedFolders::selectionChanged, this, &SetDetailModel::rebuild, Qt::UniqueConnection);
    rebuild();
}

void SetDetailModel::rebuild() {
    const bool hadSet = m_set.has_value();
    const std::int64_t before = hadSet ? m_set->index : 0;
    m_set = m_sets && m_ticked ? m_sets->openRow() : std::nullopt;
    m_shown = m_set ? m_sets->copies(*m_set) : QList<IdenticalDir>();
    const QList<SetCopyLine> lines = m_set ? setCopyLines(*m_set, m_shown, m_ticked->selection(), userHomeFolder())
                                           : QList<SetCopyLine>();
    const bool sameSet = hadSet && m_set && m_set->index == before;
    const bool sameRows = sameSet && lines.size() == m_lines.size();
    if (sameRows) {
        m_lines = lines;
        m_copies->refreshRoles({});
    } else {
        m_copies->replace([&] { m_lines = lines; });
    }
    emit changed();
    // The pane loads the rest of a set's copies as soon as it shows the set.
    if (m_set && !sameSet && !m_sets->membersCache().contains(m_set->index)) m_sets->members(*m_set);
}

QString SetDetailModel::name() const {
    if (!m_set || m_set->dirs.isEmpty()) return QString();
    return paths::shownName(m_set->dirs.front().path);
}

QString SetDetailModel::copiesLine() const {
    return m_set ? foldertext::setCopiesLine(m_set->count, m_set->fileCount, m_set->bytes) : QString();
}

QString SetDetailModel::reclaimLine() const {
    return m_set ? foldertext::setReclaimLine(m_set->reclaimable, reclaims()) : QString();
}

bool SetDetailModel::reclaims() const { return m_set && deletableCount(*m_set, m_shown) > 0; }

QString SetDetailModel::folderLine() const {
    return m_set ? foldertext::setFolderLine(m_set->commonParent, userHomeFolder()) : QString();
}

bool SetDetailModel::complete() const { return m_set && m_set->count <= m_shown.size(); }

QString SetDetailModel::loadingLine() const {
    if (!m_set || complete()) return QString();
    return foldertext::loadingLine(m_set->count - m_shown.size());
}

void SetDetailModel::tap(int row) {
    if (!m_set || row < 0 || row >= m_lines.size()) return;
    const SetCopyLine& line = m_lines.at(row);
    if (!line.tappable && !line.selected) return;
    if (line.dir.locked) return;
    const auto [next, refusal] = m_ticked->selection().toggling(m_ticked->selectionItem(line.dir.path, *m_set));
    if (refusal) m_ticked->refuse(*refusal);
    else m_ticked->setSelection(next);
}

void SetDetailModel::keep(int row) {
    if (!m_set || row < 0 || row >= m_lines.size()) return;
    const IdenticalSet set = *m_set;
    const QString keeper = m_lines.at(row).dir.path;
    QPointer<TickedFolders> ticked = m_ticked;
    whenDone(m_sets->members(set), ticked.data(), [ticked, set, keeper](Outcome<QList<IdenticalDir>> list) {
        if (ticked) ticked->keepOnly(set, keeper, list.value.value_or(set.dirs), false);
    });
}

}  // namespace kelvaro::app
