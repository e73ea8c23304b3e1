// The host-owned transcript model.
#include "agentchatturns.h"

namespace orvia {

int AgentChatTurns::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : count(); }

QHash<int, QByteArray> AgentChatTurns::roleNames() const {
    return {{IdRole, "turnId"}, {RoleRole, "role"}, {TextRole, "text"}, {TimeRole, "time"}, {HasTimeRole, "hasTime"}};
}

QVariant AgentChatTurns::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) return {};
    const AgentChatTurn& turn = m_turns.at(index.row());
    switch (role) {
    case IdRole: return turn.id.toString(QUuid::WithoutBraces);
    case RoleRole: return QVariant::fromValue(turn.role);
    case TextRole: return turn.text;
    case TimeRole: return turn.time ? QVariant(*turn.time) : QVariant(QDateTime());
    case HasTimeRole: return turn.time.has_value();
    default: return {};
    }
}

void AgentChatTurns::setTurns(const QList<AgentChatTurn>& turns) {
    const QString before = lastText();
    const int countBefore = count();
    beginResetModel();
    m_turns = turns;
    endResetModel();
    if (count() != countBefore) emit countChanged();
    if (lastText() != before) emit lastTextChanged();
}

void AgentChatTurns::insertTurn(const AgentChatTurn& turn) {
    const QString before = lastText();
    beginInsertRows({}, count(), count());
    m_turns.append(turn);
    endInsertRows();
    emit countChanged();
    if (lastText() != before) emit lastTextChanged();
}

void AgentChatTurns::append(ChatRole role, const QString& text) {
    AgentChatTurn turn;
    turn.role = role;
    turn.text = text;
    insertTurn(turn);
}

void AgentChatTurns::appendWithTime(ChatRole role, const QString& text, const QDateTime& time) {
    AgentChatTurn turn;
    turn.role = role;
    turn.text = text;
    turn.time = time;
    insertTurn(turn);
}

void AgentChatTurns::setText(int row, const QString& text) {
    if (row < 0 || row >= count() || m_turns[row].text == text) return;
    m_turns[row].text = text;
    const QModelIndex at = index(row);
    emit dataChanged(at, at, {TextRole});
    if (row == count() - 1) emit lastTextChanged();
}

void AgentChatTurns::appendText(int row, const QString& chunk) {
    if (row < 0 || row >= count()) return;
    setText(row, m_turns[row].text + chunk);
}

void AgentChatTurns::replace(int row, ChatRole role, const QString& text) {
    if (row < 0 || row >= count()) return;
    const QString before = lastText();
    AgentChatTurn turn;
    turn.role = role;
    turn.text = text;
    m_turns[row] = turn;
    const QModelIndex at = index(row);
    emit dataChanged(at, at);
    if (lastText() != before) emit lastTextChanged();
}

void AgentChatTurns::clear() {
    if (m_turns.isEmpty()) return;
    setTurns({});
}

QString AgentChatTurns::textAt(int row) const { return row >= 0 && row < count() ? m_turns.at(row).text : QString(); }

}  // namespace orvia
