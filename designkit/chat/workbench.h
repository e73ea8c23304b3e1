// The agent workbench's values: the status toolbar, a conversation of the
// rail, the diff header and the diff's lines and coloured runs.
#pragma once

#include "chatstyles.h"

#include <QList>
#include <QMetaType>
#include <QObject>
#include <QUuid>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace orvia {

namespace WorkbenchChanges {
// Q_NAMESPACE with Q_ENUM_NS puts the enum in the meta-object system, and QML_NAMED_ELEMENT
// exposes it to QML as WorkbenchChange.
Q_NAMESPACE
QML_NAMED_ELEMENT(WorkbenchChange)
// A context line, an added line, a deleted line.
enum class WorkbenchChange { None, Add, Del };
Q_ENUM_NS(WorkbenchChange)
}  // namespace WorkbenchChanges
using WorkbenchChanges::WorkbenchChange;

namespace workbench {
// Counts after their sign: "+516", "\u2212209" (the minus sign U+2212).
QString addedText(qint64 added);
// Shared by WorkbenchStatus and WorkbenchFileHeader, so both show counts the same way.
QString removedText(qint64 removed);
}  // namespace workbench

// The text and showsWarnings properties are read-only and recomputed from the counts on every
// read.
class WorkbenchStatus {
    Q_GADGET
    QML_VALUE_TYPE(workbenchStatus)
    Q_PROPERTY(QString project MEMBER project FINAL)
    Q_PROPERTY(QString statusLine MEMBER statusLine FINAL)
    Q_PROPERTY(qint64 warnings MEMBER warnings FINAL)
    Q_PROPERTY(qint64 added MEMBER added FINAL)
    Q_PROPERTY(qint64 removed MEMBER removed FINAL)
    Q_PROPERTY(bool showsWarnings READ showsWarnings FINAL)
    Q_PROPERTY(QString addedText READ addedText FINAL)
    Q_PROPERTY(QString removedText READ removedText FINAL)
    Q_PROPERTY(QString warningsText READ warningsText FINAL)

public:
    QString project;
    QString statusLine;
    qint64 warnings = 0;
    qint64 added = 0;
    qint64 removed = 0;

    // Zero or a negative count hides the warnings.
    bool showsWarnings() const { return warnings >= 1; }
    QString addedText() const { return workbench::addedText(added); }
    QString removedText() const { return workbench::removedText(removed); }
    // The bare number, with no sign, unlike the added and removed texts.
    QString warningsText() const { return QString::number(warnings); }

    friend bool operator==(const WorkbenchStatus&, const WorkbenchStatus&) = default;
};

class WorkbenchConversation {
    Q_GADGET
    QML_VALUE_TYPE(workbenchConversation)
    Q_PROPERTY(QString id READ idText FINAL)
    Q_PROPERTY(QString title MEMBER title FINAL)
    Q_PROPERTY(QString date MEMBER date FINAL)

public:
    // Each default-built conversation gets a new id, so copies compare equal but two separately
    // built conversations with the same title and date do not.
    QUuid id = QUuid::createUuid();
    QString title;
    QString date;  // shown as given

    // The braceless form is what QML sees as the id property.
    QString idText() const { return id.toString(QUuid::WithoutBraces); }

    friend bool operator==(const WorkbenchConversation&, const WorkbenchConversation&) = default;
};

class WorkbenchFileHeader {
    Q_GADGET
    QML_VALUE_TYPE(workbenchFileHeader)
    Q_PROPERTY(QString name MEMBER name FINAL)
    Q_PROPERTY(qint64 added MEMBER added FINAL)
    Q_PROPERTY(qint64 removed MEMBER removed FINAL)
    Q_PROPERTY(QString badge MEMBER badge FINAL)
    Q_PROPERTY(QString addedText READ addedText FINAL)
    Q_PROPERTY(QString removedText READ removedText FINAL)

public:
    QString name;
    qint64 added = 0;
    qint64 removed = 0;
    // Matches the default badge of Workbench::fileHeader.
    QString badge = QStringLiteral("M");

    QString addedText() const { return workbench::addedText(added); }
    QString removedText() const { return workbench::removedText(removed); }

    friend bool operator==(const WorkbenchFileHeader&, const WorkbenchFileHeader&) = default;
};

// A run of text in one colour; no colour means the primary text colour.
class WorkbenchDiffToken {
    Q_GADGET
    QML_VALUE_TYPE(workbenchDiffToken)
    Q_PROPERTY(QString text MEMBER text FINAL)
    Q_PROPERTY(bool hasColor READ hasColor FINAL)
    Q_PROPERTY(orvia::StyleColor color READ colorOrPrimary FINAL)

public:
    QString text;
    // Empty means the primary text colour; hasColor tells an absent colour from an explicit
    // "primary".
    std::optional<StyleColor> color;

    bool hasColor() const { return color.has_value(); }
    // A stored colour is returned as is, otherwise the named "primary", so QML always gets a
    // StyleColor.
    StyleColor colorOrPrimary() const { return color.value_or(StyleColor::named(QStringLiteral("primary"))); }

    friend bool operator==(const WorkbenchDiffToken&, const WorkbenchDiffToken&) = default;
};

class WorkbenchDiffLine {
    Q_GADGET
    QML_VALUE_TYPE(workbenchDiffLine)
    Q_PROPERTY(QString id READ idText FINAL)
    Q_PROPERTY(QString number MEMBER number FINAL)
    Q_PROPERTY(QVariantList tokens READ tokenValues FINAL)
    Q_PROPERTY(orvia::WorkbenchChanges::WorkbenchChange change MEMBER change FINAL)
    Q_PROPERTY(bool changed READ isChanged FINAL)
    Q_PROPERTY(bool added READ isAdded FINAL)

public:
    // A default-built line has a null UUID; plain and Workbench::line fill in a fresh one.
    QUuid id;
    QString number;
    QList<WorkbenchDiffToken> tokens;
    // A context line unless set.
    WorkbenchChange change = WorkbenchChange::None;

    WorkbenchDiffLine() = default;
    WorkbenchDiffLine(QUuid id_, QString number_, QList<WorkbenchDiffToken> tokens_, WorkbenchChange change_)
        : id(id_), number(std::move(number_)), tokens(std::move(tokens_)), change(change_) {}
    // A fresh id and one run without colour.
    static WorkbenchDiffLine plain(const QString& number, const QString& text,
                                   WorkbenchChange change = WorkbenchChange::None);

    QString idText() const { return id.toString(QUuid::WithoutBraces); }
    QVariantList tokenValues() const;
    // Both Add and Del count as changed, and isAdded separates them: a Del line is changed but not
    // added.
    bool isChanged() const { return change != WorkbenchChange::None; }
    bool isAdded() const { return change == WorkbenchChange::Add; }

    // The id takes part in equality, so lines built by separate calls differ even with equal
    // content.
    friend bool operator==(const WorkbenchDiffLine&, const WorkbenchDiffLine&) = default;
};

// Values for QML hosts and the catalogue demo.
class Workbench : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    // Every invokable here is static and touches no object state.
    explicit Workbench(QObject* parent = nullptr) : QObject(parent) {}

    Q_INVOKABLE static orvia::WorkbenchStatus status(const QString& project, const QString& statusLine, qint64 warnings,
                                                     qint64 added, qint64 removed) {
        // Brace initialisation follows member order: project, statusLine, warnings, added,
        // removed.
        return {project, statusLine, warnings, added, removed};
    }
    Q_INVOKABLE static orvia::WorkbenchConversation conversation(const QString& title, const QString& date);
    Q_INVOKABLE static orvia::WorkbenchFileHeader fileHeader(const QString& name, qint64 added, qint64 removed,
                                                             const QString& badge = QStringLiteral("M")) {
        // Member order is name, added, removed, badge.
        return {name, added, removed, badge};
    }
    Q_INVOKABLE static orvia::WorkbenchDiffLine plainLine(
        const QString& number, const QString& text,
        orvia::WorkbenchChanges::WorkbenchChange change = orvia::WorkbenchChanges::WorkbenchChange::None) {
        return WorkbenchDiffLine::plain(number, text, change);
    }
    // A line of coloured runs: [{text, color}] where color is a style colour
    // name, or absent for the primary colour.
    Q_INVOKABLE static orvia::WorkbenchDiffLine line(const QString& number, const QVariantList& runs,
                                                     orvia::WorkbenchChanges::WorkbenchChange change);

    // The demo's sample data.
    Q_INVOKABLE static QVariantList sampleConversations();
    Q_INVOKABLE static QVariantList sampleDiff();
};

}  // namespace orvia

// These declarations let the value types be held in QVariant, which tokenValues and the sample
// lists rely on.
Q_DECLARE_METATYPE(orvia::WorkbenchStatus)
Q_DECLARE_METATYPE(orvia::WorkbenchConversation)
Q_DECLARE_METATYPE(orvia::WorkbenchFileHeader)
Q_DECLARE_METATYPE(orvia::WorkbenchDiffToken)
Q_DECLARE_METATYPE(orvia::WorkbenchDiffLine)
