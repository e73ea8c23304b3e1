// The chat values and rules: roles, the two looks and their presets, the
// composer's send rule as a table of states and drafts, the transcript model
// and the workbench values.
#include "agentchatturns.h"
#include "chat.h"
#include "chatstyles.h"
#include "composerrules.h"
#include "platformcolors.h"
#include "workbench.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

using namespace orvia;

// Tests the chat value types and pure rules with Qt Test. Most checks are table-driven: each
// `_data` slot fills named columns and rows, and the slot of the same name fetches them and
// compares one library call per column. The bubble and composer presets come back by const
// reference, so slots compare against shared instances and edit only their own copies. The
// transcript model is watched by a `QAbstractItemModelTester` and signal spies while turns are
// appended, edited, replaced and cleared. The workbench checks cover value equality, where fresh
// ids make otherwise equal values differ, and how the status counts are printed.
class ChatValues : public QObject {
    Q_OBJECT

private slots:
    // Role parsing is an exact match: case, emptiness and surrounding spaces all make the parse
    // fail.
    void roles_data() {
        QTest::addColumn<QString>("raw");
        QTest::addColumn<int>("role");  // -1: none
        QTest::newRow("user") << "user" << int(ChatRole::User);
        QTest::newRow("assistant") << "assistant" << int(ChatRole::Assistant);
        QTest::newRow("capitalised") << "Assistant" << -1;
        QTest::newRow("empty") << "" << -1;
        QTest::newRow("padded") << " user" << -1;
    }
    void roles() {
        QFETCH(QString, raw);
        QFETCH(int, role);
        const auto parsed = chat::roleFromRawValue(raw);
        // An empty optional maps to -1, so a single int column covers both parse outcomes.
        QCOMPARE(parsed ? int(*parsed) : -1, role);
        // Only a successful parse is round-tripped, so "user" becomes User and must print back as
        // exactly "user".
        if (parsed) QCOMPARE(chat::rawValue(*parsed), raw);
    }

    // Each preset against the default anatomy, field by field where they
    // differ.
    void bubblePresets() {
        // Only the fields where this preset departs from the default anatomy are pinned; every
        // other field is left unchecked.
        const ChatBubbleStyle& agent = ChatBubbleStyle::agent();
        QCOMPARE(agent.maxContentWidth, 640.0);
        QCOMPARE(agent.messageSpacing, 14.0);
        QVERIFY(agent.userPlain && agent.assistantPlain && agent.assistantDivider && agent.showCopy);
        // Only the length of the assistant name is fixed here, not its text.
        QCOMPARE(agent.assistantName.size(), 12);
        QCOMPARE(agent.assistantAvatarIcon, QStringLiteral("sparkle"));
        QCOMPARE(agent.userFill, StyleColor::named("accent"));

        // The phone preset keeps `showCopy` but uses a smaller width and font metrics, and a
        // generic assistant name.
        const ChatBubbleStyle& phone = ChatBubbleStyle::agentPhone();
        QCOMPARE(phone.maxContentWidth, 480.0);
        QCOMPARE(phone.fontSize, 16.0);
        QCOMPARE(phone.avatarSize, 26.0);
        QCOMPARE(phone.paddingH, 12.0);
        QCOMPARE(phone.paddingV, 8.0);
        QCOMPARE(phone.assistantName, QStringLiteral("Assistant"));
        QVERIFY(phone.showCopy);

        // The desktop look has the tightest spacing of the presets shown and hides the copy
        // button.
        const ChatBubbleStyle& desktop = ChatBubbleStyle::pellowDesktop();
        QCOMPARE(desktop.maxContentWidth, 720.0);
        QCOMPARE(desktop.messageSpacing, 4.0);
        QVERIFY(!desktop.showCopy);

        const ChatBubbleStyle& mobile = ChatBubbleStyle::pellowMobile();
        // The mobile look aligns bubbles to the sides with no avatar or header, and only the
        // assistant bubble is plain.
        QVERIFY(mobile.alignSides && !mobile.showAvatar && !mobile.showHeader);
        QVERIFY(!mobile.userPlain && mobile.assistantPlain && !mobile.assistantDivider && !mobile.showCopy);
        QCOMPARE(mobile.cornerRadius, 18.0);
        QCOMPARE(mobile.maxContentWidth, 560.0);
    }

    void bubbleEquality() {
        ChatBubbleStyle copy = ChatBubbleStyle::agent();
        // `ChatBubbleStyle` supports `==`, and a copy equals its preset until one field changes.
        QCOMPARE(copy, ChatBubbleStyle::agent());
        copy.assistantName = QStringLiteral("Other");
        QVERIFY(copy != ChatBubbleStyle::agent());
        // Editing the copy must not reach the shared preset returned by reference.
        QCOMPARE(ChatBubbleStyle::agent().assistantName.size(), 12);  // the preset is unchanged
        copy = ChatBubbleStyle::agent();
        // A fixed colour in `userFill` is enough to break equality, even though the preset stores
        // a name.
        copy.userFill = StyleColor::of(QColor(Qt::blue));
        QVERIFY(copy != ChatBubbleStyle::agent());
        // Stored names compare as names, not as the colour they resolve to.
        QVERIFY(StyleColor::named("blue") != StyleColor::of(QColor(Qt::blue)));
        // Two calls return the same address, so the preset is one shared instance rather than one
        // built per call.
        QCOMPARE(&ChatBubbleStyle::agent(), &ChatBubbleStyle::agent());
        // Presets are distinct values, so picking one by equality never matches another.
        QVERIFY(ChatBubbleStyle::agent() != ChatBubbleStyle::agentPhone());
    }

    void composerPresets() {
        // Building on a default-constructed style shows that `pellow` differs from the defaults
        // only in `showImprove` and `showPersona`, as far as `==` compares.
        ChatComposerStyle built;
        built.showImprove = true;
        built.showPersona = true;
        QCOMPARE(built, ChatComposerStyle::pellow());
        // The plain default differs from `pellow`, so the two flags matter to equality.
        QVERIFY(ChatComposerStyle() != ChatComposerStyle::pellow());

        ChatComposerStyle accent = ChatComposerStyle::pellow();
        accent.accent = StyleColor::named("purple");
        QVERIFY(accent != ChatComposerStyle::pellow());
        // The shared preset keeps its named accent after a copy's accent is changed.
        QCOMPARE(ChatComposerStyle::pellow().accent, StyleColor::named("accent"));

        const ChatComposerStyle& mobile = ChatComposerStyle::pellowMobile();
        QVERIFY(mobile.simple && !mobile.glow && mobile.showAttach);
        QCOMPARE(mobile.cornerRadius, 24.0);
        QCOMPARE(mobile.placeholder, QStringLiteral("Ask anything"));
        // Both pellow looks share one model label.
        QCOMPARE(mobile.modelLabel, ChatComposerStyle::pellow().modelLabel);
        // The placeholder ends in the single ellipsis character U+2026, not three dots.
        QCOMPARE(ChatComposerStyle::pellow().placeholder, QString::fromUtf8("Message\u2026"));
        QCOMPARE(ChatComposerStyle::sampleModelLabel().size(), 12);

        const ChatComposerStyle demo = Chat::demoComposerStyle();
        // The demo style starts from the pellow model label but turns off the cost row, improve,
        // persona and effort, and keeps the model pill.
        QVERIFY(!demo.showCostRow && !demo.showImprove && !demo.showPersona && demo.showModel && !demo.showEffort);
        QCOMPARE(demo.modelLabel, ChatComposerStyle::pellow().modelLabel);
        // The true flag gives a second demo variant that shows effort and uses a different model
        // label.
        const ChatComposerStyle second = Chat::demoComposerStyle(true);
        QVERIFY(second.showEffort);
        QVERIFY(second.modelLabel != demo.modelLabel);
    }

    void sampleBubbleStyle() {
        // The expected sample is the desktop preset with three overrides, so any other drift in
        // `sampleBubbleStyle` fails here.
        ChatBubbleStyle expected = ChatBubbleStyle::pellowDesktop();
        expected.cornerRadius = 16;
        expected.userPlain = false;
        expected.assistantDivider = false;
        QCOMPARE(Chat::sampleBubbleStyle(), expected);
        // `presetPairs` is a list of maps, each with a "name" string and a "style" holding a
        // `ChatBubbleStyle`.
        const QVariantList pairs = Chat::presetPairs();
        QCOMPARE(pairs.size(), 4);
        // The fourth pair's name keeps its leading dot.
        QCOMPARE(pairs.at(3).toMap().value("name").toString(), QStringLiteral(".pellowMobile"));
        QCOMPARE(pairs.at(3).toMap().value("style").value<ChatBubbleStyle>(), ChatBubbleStyle::pellowMobile());
    }

    void colours_data() {
        QTest::addColumn<StyleColor>("color");
        QTest::addColumn<QColor>("resolved");
        // The three theme colours are distinct greys, so each row can tell which one a name
        // resolved to.
        const QColor primary(10, 10, 10), secondary(20, 20, 20), accent(30, 30, 30);
        QTest::newRow("accent") << StyleColor::named("accent") << accent;
        QTest::newRow("primary") << StyleColor::named("primary") << primary;
        QTest::newRow("secondary") << StyleColor::named("secondary") << secondary;
        // A system colour name resolves through `systemColor` with the same true flag that
        // `resolved` is given below.
        QTest::newRow("system colour") << StyleColor::named("indigo") << systemColor(SystemColor::Indigo, true);
        // An unknown name does not fail; it falls back to the primary colour.
        QTest::newRow("unknown name") << StyleColor::named("plaid") << primary;
        // A fixed colour ignores all the theme inputs.
        QTest::newRow("fixed") << StyleColor::of(QColor(1, 2, 3)) << QColor(1, 2, 3);
    }
    void colours() {
        QFETCH(StyleColor, color);
        QFETCH(QColor, resolved);
        // Arguments are the flag, then primary, secondary and accent, matching the greys in the
        // data table.
        QCOMPARE(color.resolved(true, QColor(10, 10, 10), QColor(20, 20, 20), QColor(30, 30, 30)), resolved);
    }

    void speakers() {
        // The user is always "You", whatever the style.
        QCOMPARE(Chat::speaker(ChatRole::User, ChatBubbleStyle::agent()), QStringLiteral("You"));
        // The assistant is named by the style's `assistantName`, so each look can rename it.
        QCOMPARE(Chat::speaker(ChatRole::Assistant, ChatBubbleStyle::agent()), ChatBubbleStyle::agent().assistantName);
        QCOMPARE(Chat::speaker(ChatRole::Assistant, ChatBubbleStyle::pellowMobile()), QStringLiteral("Assistant"));
    }

    // The composer's three states against three drafts: which controls show,
    // whether Send or Steer is live, and what Return calls.
    void sendRule_data() {
        QTest::addColumn<bool>("streaming");
        QTest::addColumn<bool>("hasSteer");
        QTest::addColumn<QString>("draft");
        QTest::addColumn<ComposerControls>("controls");
        QTest::addColumn<bool>("live");
        QTest::addColumn<ComposerAction>("onReturn");

        // An empty draft, one of only whitespace and newlines, and a word padded with spaces.
        const QString empty;
        const QString blank = QStringLiteral("  \n\t \n");
        const QString word = QStringLiteral(" word ");
        using A = ComposerAction;
        using K = ComposerControls;
        // When idle, the controls are Send whether or not a steer exists, and Return sends only a
        // draft with content.
        QTest::newRow("idle, empty") << false << false << empty << K::Send << false << A::Nothing;
        // A whitespace-only draft counts as empty: `canSend` is false and Return does nothing.
        QTest::newRow("idle, blank") << false << false << blank << K::Send << false << A::Nothing;
        QTest::newRow("idle, word") << false << false << word << K::Send << true << A::Send;
        QTest::newRow("idle with steer, word") << false << true << word << K::Send << true << A::Send;
        // While streaming without steer, only Stop shows.
        QTest::newRow("stop only, empty") << true << false << empty << K::Stop << false << A::Nothing;
        QTest::newRow("stop only, blank") << true << false << blank << K::Stop << false << A::Nothing;
        // The draft is live here, yet Return does nothing, because there is neither Send nor Steer
        // to call.
        QTest::newRow("stop only, word") << true << false << word << K::Stop << true << A::Nothing;
        // Streaming with a steer shows both Stop and Steer, and Return steers only when the draft
        // has content.
        QTest::newRow("steer, empty") << true << true << empty << K::StopAndSteer << false << A::Nothing;
        QTest::newRow("steer, blank") << true << true << blank << K::StopAndSteer << false << A::Nothing;
        QTest::newRow("steer, word") << true << true << word << K::StopAndSteer << true << A::Steer;
    }
    void sendRule() {
        QFETCH(bool, streaming);
        QFETCH(bool, hasSteer);
        QFETCH(QString, draft);
        QFETCH(ComposerControls, controls);
        QFETCH(bool, live);
        QFETCH(ComposerAction, onReturn);
        // The copy is taken before the calls, so the last compare catches any change made through
        // them.
        const QString before = draft;
        // The controls depend only on the two flags, never on the draft.
        QCOMPARE(composer::controls(streaming, hasSteer), controls);
        QCOMPARE(composer::canSend(draft), live);
        QCOMPARE(composer::submit(draft, streaming, hasSteer), onReturn);
        QCOMPARE(draft, before);  // the draft is never trimmed
    }

    void fitsFirst_data() {
        QTest::addColumn<QList<double>>("widths");
        QTest::addColumn<double>("available");
        QTest::addColumn<int>("chosen");
        // Variants are ordered from widest to narrowest.
        const QList<double> three{420, 330, 240};
        // `firstFitting` returns the index of the first variant whose width is at most the
        // available width.
        QTest::newRow("everything fits") << three << 500.0 << 0;
        // 420 fits in 420, so the comparison includes equality.
        QTest::newRow("exactly the first") << three << 420.0 << 0;
        // At 400, 420 is too wide and 330 fits, giving index 1.
        QTest::newRow("tools go first") << three << 400.0 << 1;
        QTest::newRow("then the pills") << three << 300.0 << 2;
        // When nothing fits, the last, narrowest variant is still chosen rather than none.
        QTest::newRow("nothing fits: the last") << three << 100.0 << 2;
        // Only an empty list gives -1.
        QTest::newRow("no variants") << QList<double>{} << 100.0 << -1;
    }
    void fitsFirst() {
        QFETCH(QList<double>, widths);
        QFETCH(double, available);
        QFETCH(int, chosen);
        QCOMPARE(composer::firstFitting(widths, available), chosen);
    }

    void pills_data() {
        QTest::addColumn<bool>("hasMenu");
        QTest::addColumn<bool>("hasTap");
        QTest::addColumn<PillForm>("form");
        // With neither a menu nor a tap, the pill is only decoration.
        QTest::newRow("nothing: decoration") << false << false << PillForm::Decoration;
        QTest::newRow("menu") << true << false << PillForm::Menu;
        // A tap action takes precedence over a menu.
        QTest::newRow("tap beats menu") << true << true << PillForm::Button;
        QTest::newRow("tap alone") << false << true << PillForm::Button;
    }
    void pills() {
        QFETCH(bool, hasMenu);
        QFETCH(bool, hasTap);
        QFETCH(PillForm, form);
        QCOMPARE(composer::pillForm(hasMenu, hasTap), form);
    }

    void transcriptModel() {
        AgentChatTurns turns;
        // The tester checks the model's invariants on every change below and reports through
        // QtTest failures.
        QAbstractItemModelTester tester(&turns, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy last(&turns, &AgentChatTurns::lastTextChanged);
        QSignalSpy count(&turns, &AgentChatTurns::countChanged);
        // Each append emits `countChanged` once.
        turns.append(ChatRole::User, QStringLiteral("Ship it"));
        // Appending an empty assistant turn changes the last text back to empty, which fires
        // `lastTextChanged` again.
        turns.append(ChatRole::Assistant, QString());
        QCOMPARE(count.count(), 2);
        QCOMPARE(last.count(), 2);  // "" -> "Ship it" -> ""
        // `appendText` adds to the existing text of turn 1; each of the two calls changes the last
        // text, so the count goes from 2 to 4.
        turns.appendText(1, QStringLiteral("On it"));
        turns.appendText(1, QStringLiteral("."));
        QCOMPARE(turns.lastText(), QStringLiteral("On it."));
        QCOMPARE(last.count(), 4);
        turns.setText(0, QStringLiteral("Ship it now"));
        QCOMPARE(last.count(), 4);  // an earlier turn is not the last text
        // The id is read before replacing, so the later compare can show that replace made a new
        // turn.
        const QString firstId = turns.data(turns.index(1), AgentChatTurns::IdRole).toString();
        turns.replace(1, ChatRole::Assistant, QStringLiteral("On it."));
        QCOMPARE(last.count(), 4);  // same text in a new turn
        // Replace gives the turn a fresh id even when role and text are unchanged.
        QVERIFY(turns.data(turns.index(1), AgentChatTurns::IdRole).toString() != firstId);
        // Turns added without a time report `HasTimeRole` false; `appendWithTime` is the path that
        // sets it.
        QCOMPARE(turns.data(turns.index(1), AgentChatTurns::HasTimeRole).toBool(), false);
        turns.appendWithTime(ChatRole::User, QStringLiteral("t"), QDateTime::currentDateTimeUtc());
        QCOMPARE(turns.data(turns.index(2), AgentChatTurns::HasTimeRole).toBool(), true);
        turns.clear();
        QCOMPARE(turns.count(), 0);
        // After `clear`, the last text is empty, not stale.
        QCOMPARE(turns.lastText(), QString());
        // An out-of-range row returns an empty string instead of failing.
        QCOMPARE(turns.textAt(5), QString());
    }

    void turnEquality() {
        AgentChatTurn a;
        a.text = QStringLiteral("x");
        // A copy keeps the id, so it compares equal.
        AgentChatTurn b = a;
        QCOMPARE(a, b);
        b.time = QDateTime::currentDateTimeUtc();
        QVERIFY(a != b);  // absent against present time
        // A separately default-constructed turn gets its own id, so equal text is not enough for
        // equality.
        AgentChatTurn c;
        c.text = QStringLiteral("x");
        QVERIFY(a != c);  // own ids
    }

    void workbenchValues() {
        // `plain` builds a diff line with a single uncoloured token and no change mark.
        const WorkbenchDiffLine one = WorkbenchDiffLine::plain(QStringLiteral("29"), QStringLiteral("return Binding("));
        const WorkbenchDiffLine two = WorkbenchDiffLine::plain(QStringLiteral("29"), QStringLiteral("return Binding("));
        QCOMPARE(one.tokens.size(), 1);
        QVERIFY(!one.tokens.first().color.has_value());
        QCOMPARE(one.change, WorkbenchChange::None);
        // Identical arguments still give unequal lines, because each line gets its own id.
        QVERIFY(one != two);  // each got its own id
        // Token equality includes whether a colour is present.
        const WorkbenchDiffToken plain{QStringLiteral("a"), std::nullopt};
        const WorkbenchDiffToken primary{QStringLiteral("a"), StyleColor::named("primary")};
        QVERIFY(plain != primary);
        QCOMPARE(WorkbenchFileHeader().badge, QStringLiteral("M"));
        // `fileHeader` keeps the default "M" badge whatever counts it is given.
        QCOMPARE(Workbench::fileHeader("f.qml", 1, 2).badge, QStringLiteral("M"));
        const WorkbenchConversation c1 = Workbench::conversation("t", "d");
        // A copied conversation keeps its id until the id is replaced.
        WorkbenchConversation c2 = c1;
        QCOMPARE(c1, c2);
        c2.id = QUuid::createUuid();
        QVERIFY(c1 != c2);
    }

    void workbenchCounts_data() {
        QTest::addColumn<qint64>("warnings");
        QTest::addColumn<qint64>("added");
        QTest::addColumn<qint64>("removed");
        QTest::addColumn<bool>("showsWarnings");
        QTest::addColumn<QString>("addedText");
        QTest::addColumn<QString>("removedText");
        // Added counts print with a plus sign and removed counts with the minus character U+2212.
        QTest::newRow("demo") << qint64(3) << qint64(516) << qint64(209) << true << "+516"
                              << "\u2212209";
        QTest::newRow("one warning") << qint64(1) << qint64(0) << qint64(0) << true << "+0"
                                     << "\u22120";
        // Only these rows' positive warning counts show warnings; zero and negative counts hide
        // them.
        QTest::newRow("no warnings") << qint64(0) << qint64(12000) << qint64(1) << false << "+12000"
                                     << "\u22121";
        // No sign handling: -5 prints as "+-5" and -7 as U+2212 followed by "-7".
        QTest::newRow("negative counts print as they are") << qint64(-2) << qint64(-5) << qint64(-7) << false << "+-5"
                                                           << "\u2212-7";
    }
    void workbenchCounts() {
        QFETCH(qint64, warnings);
        QFETCH(qint64, added);
        QFETCH(qint64, removed);
        QFETCH(bool, showsWarnings);
        QFETCH(QString, addedText);
        QFETCH(QString, removedText);
        // The first two arguments do not affect the three checked outputs.
        const WorkbenchStatus status = Workbench::status("p", "s", warnings, added, removed);
        QCOMPARE(status.showsWarnings(), showsWarnings);
        QCOMPARE(status.addedText(), addedText);
        QCOMPARE(status.removedText(), removedText);
    }

    void workbenchSample() {
        const QVariantList diff = Workbench::sampleDiff();
        QStringList numbers;
        QList<WorkbenchChange> changes;
        // Each entry is a `QVariant` holding a `WorkbenchDiffLine`.
        for (const QVariant& v : diff) {
            numbers << v.value<WorkbenchDiffLine>().number;
            changes << v.value<WorkbenchDiffLine>().change;
        }
        QCOMPARE(numbers, (QStringList{"27", "29", "30", "31"}));
        QCOMPARE(changes, (QList<WorkbenchChange>{WorkbenchChange::None, WorkbenchChange::Del, WorkbenchChange::Add,
                                                  WorkbenchChange::Add}));
        const QVariantList convs = Workbench::sampleConversations();
        QCOMPARE(convs.size(), 2);
        // The first sample title is cut with a U+2026 ellipsis character.
        QVERIFY(convs.at(0).value<WorkbenchConversation>().title.endsWith(QChar(0x2026)));
    }
};

// No GUI application is created, since these values need no window system or clipboard.
QTEST_GUILESS_MAIN(ChatValues)
#include "tst_chat_values.moc"
