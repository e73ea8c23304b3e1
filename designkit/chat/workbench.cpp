// Workbench values and the demo's sample data.
#include "workbench.h"

#include <QVariantMap>

namespace orvia {

namespace workbench {
// The sign is put in front of QString::number's text, so 516 gives "+516".
QString addedText(qint64 added) { return QStringLiteral("+") + QString::number(added); }
// The minus sign is a separate QChar before the number's own text, so 209 gives the U+2212 sign
// followed by "209".
QString removedText(qint64 removed) { return QString(QChar(0x2212)) + QString::number(removed); }
}  // namespace workbench

// Every call makes a new UUID, so two plain lines with the same text and change never compare
// equal under the defaulted operator==.
WorkbenchDiffLine WorkbenchDiffLine::plain(const QString& number, const QString& text, WorkbenchChange change) {
    return WorkbenchDiffLine(QUuid::createUuid(), number, {WorkbenchDiffToken{text, std::nullopt}}, change);
}

// Wraps each token in a QVariant in order, so QML receives a list of workbenchDiffToken values.
QVariantList WorkbenchDiffLine::tokenValues() const {
    QVariantList out;
    for (const WorkbenchDiffToken& token : tokens) out << QVariant::fromValue(token);
    return out;
}

// The id comes from the member initializer, a fresh UUID per call.
WorkbenchConversation Workbench::conversation(const QString& title, const QString& date) {
    WorkbenchConversation c;
    c.title = title;
    c.date = date;
    return c;
}

// A run that is not a map reads as an empty map and gives an uncoloured empty run; a missing
// "text" gives an empty string. The colour is set only when the key is present and not null, and
// it is kept as a name that is resolved when drawn, so an unknown name later draws as primary.
WorkbenchDiffLine Workbench::line(const QString& number, const QVariantList& runs, WorkbenchChange change) {
    QList<WorkbenchDiffToken> tokens;
    for (const QVariant& run : runs) {
        const QVariantMap map = run.toMap();
        WorkbenchDiffToken token{map.value(QStringLiteral("text")).toString(), std::nullopt};
        const QVariant color = map.value(QStringLiteral("color"));
        if (color.isValid() && !color.isNull()) token.color = StyleColor::named(color.toString());
        tokens << token;
    }
    return WorkbenchDiffLine(QUuid::createUuid(), number, tokens, change);
}

// Titles already end in an ellipsis and dates are shown as given; each call yields new ids.
QVariantList Workbench::sampleConversations() {
    return {QVariant::fromValue(conversation(QString::fromUtf8("Fix window height calculation o\u2026"),
                                             QStringLiteral("18 Jun, 8:41"))),
            QVariant::fromValue(conversation(QString::fromUtf8("Research liquid glass API in th\u2026"),
                                             QStringLiteral("11 Jun, 11:33")))};
}

// One context line, one deleted line, then two added lines; each call yields fresh ids.
QVariantList Workbench::sampleDiff() {
    return {
        QVariant::fromValue(WorkbenchDiffLine::plain(
            QStringLiteral("27"), QStringLiteral("private var sidebarBinding: Binding<Visibility> {"))),
        QVariant::fromValue(WorkbenchDiffLine::plain(QStringLiteral("29"),
                                                     QStringLiteral("    get: { state.layout.sidebarVisibility },"),
                                                     WorkbenchChange::Del)),
        QVariant::fromValue(WorkbenchDiffLine::plain(QStringLiteral("30"),
                                                     QStringLiteral("    get: { workspace.layout.sidebarVisibility },"),
                                                     WorkbenchChange::Add)),
        QVariant::fromValue(WorkbenchDiffLine::plain(QStringLiteral("31"),
                                                     QStringLiteral("    set: { workspace.layout.sidebarShown = $0 }"),
                                                     WorkbenchChange::Add)),
    };
}

}  // namespace orvia
