// `AgentChatTurn` and `AgentChatTurns`, the transcript a host owns and the
// chat panel, the workbench and the transcript show.
#pragma once

#include "chatstyles.h"

#include <QAbstractListModel>
#include <QDateTime>
#include <QMetaType>
#include <QUuid>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace orvia {

// One turn. Equal when id, role, text and time are equal (two absent times
// are equal, an absent and a present one are not).
class AgentChatTurn {
    Q_GADGET
    QML_VALUE_TYPE(agentChatTurn)

public:
    QUuid id = QUuid::createUuid();
    ChatRole role = ChatRole::User;
    QString text;
    std::optional<QDateTime> time;

    friend bool operator==(const AgentChatTurn&, const AgentChatTurn&) = default;
};

// The host's turns, oldest first. The host changes them (append, replace,
// stream into the last turn); views only read.
class AgentChatTurns : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int count READ count NOTIFY countChanged FINAL)
    // The last turn's text; "" without turns.
    Q_PROPERTY(QString lastText READ lastText NOTIFY lastTextChanged FINAL)

public:
    enum Role { IdRole = Qt::UserRole + 1, RoleRole, TextRole, TimeRole, HasTimeRole };
    Q_ENUM(Role)

    explicit AgentChatTurns(QObject* parent = nullptr) : QAbstractListModel(parent) {}

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return static_cast<int>(m_turns.size()); }
    QString lastText() const { return m_turns.isEmpty() ? QString() : m_turns.last().text; }
    const QList<AgentChatTurn>& turns() const { return m_turns; }
    void setTurns(const QList<AgentChatTurn>& turns);

    // A new turn with a fresh id and no time.
    Q_INVOKABLE void append(orvia::ChatRoles::ChatRole role, const QString& text);
    Q_INVOKABLE void appendWithTime(orvia::ChatRoles::ChatRole role, const QString& text, const QDateTime& time);
    Q_INVOKABLE void setText(int row, const QString& text);
    // Adds `chunk` to a turn's text (a streaming reply).
    Q_INVOKABLE void appendText(int row, const QString& chunk);
    // Puts a new turn (fresh id) in place of the one at `row`.
    Q_INVOKABLE void replace(int row, orvia::ChatRoles::ChatRole role, const QString& text);
    Q_INVOKABLE void clear();
    // The text of a turn, "" outside the list.
    Q_INVOKABLE QString textAt(int row) const;

signals:
    void countChanged();
    void lastTextChanged();

private:
    void insertTurn(const AgentChatTurn& turn);

    QList<AgentChatTurn> m_turns;
};

}  // namespace orvia

Q_DECLARE_METATYPE(orvia::AgentChatTurn)
