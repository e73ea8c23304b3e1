// The user's Never Scan rules: names and absolute paths no scan enters, kept
// under the settings key "customExcludes".
#pragma once

#include "storedlist.h"

#include <QObject>
#include <QStringList>
#include <QtQmlIntegration/qqmlintegration.h>

namespace kelvaro::app {

// The settings window holds one to edit the list; screens that start a scan
// call storedRules() instead. Every instance follows the stored key, so two
// windows never write over each other's additions.
class CustomExcludes : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList rules READ rules WRITE setRules NOTIFY rulesChanged FINAL)

public:
    struct Split {
        QStringList names;  // rules without a leading "/"
        QStringList paths;  // rules with one
    };

    explicit CustomExcludes(QObject* parent = nullptr);

    QStringList rules() const { return m_list.list(); }
    // In memory only; the next change of the stored key replaces it.
    void setRules(const QStringList& rules) { m_list.assign(rules); }

    // Normalises the rule and appends it; false (nothing changed, nothing
    // written) for an empty rule, one already listed, or a relative path
    // such as "a/b" or "~/Library".
    Q_INVOKABLE bool add(const QString& rule);
    // Appends folders and files picked in a chooser exactly as named (a name
    // may end in a space), skipping any that is not absolute or is listed
    // already. Answers how many were added.
    Q_INVOKABLE int addChosen(const QStringList& paths);
    // Removes every rule equal to `rule` and writes the list, also when
    // nothing matched.
    Q_INVOKABLE void remove(const QString& rule);

    // The name field's button is enabled once the text, with spaces and tabs
    // (not line breaks) trimmed from both ends, is not empty.
    Q_INVOKABLE static bool hasNameText(const QString& text);

    // The stored rules, split for the scan options, read afresh each call.
    static Split storedRules();

signals:
    void rulesChanged();

private:
    detail::StoredList m_list;
};

}  // namespace kelvaro::app
