// The media card's rules: kinds, the click as a table, the spoken texts and
// the thumbnail identity.
#include "mediacards.h"

#include <QTest>

using namespace orvia;

class MediaCardRules : public QObject {
    Q_OBJECT

private slots:
    // Each raw value maps to its kind and back, with a display title and a symbol name; audio,
    // music and sfx share one symbol.
    void kinds_data() {
        QTest::addColumn<QString>("raw");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("symbol");
        QTest::newRow("image") << "image"
                               << "Image"
                               << "photo";
        QTest::newRow("video") << "video"
                               << "Video"
                               << "film";
        QTest::newRow("audio") << "audio"
                               << "Audio"
                               << "waveform";
        QTest::newRow("music") << "music"
                               << "Music"
                               << "waveform";
        QTest::newRow("sfx") << "sfx"
                             << "Sound effect"
                             << "waveform";
    }
    void kinds() {
        QFETCH(QString, raw);
        QFETCH(QString, title);
        QFETCH(QString, symbol);
        const auto kind = media::kindFromRawValue(raw);
        QVERIFY(kind);
        QCOMPARE(media::rawValue(*kind), raw);
        QCOMPARE(media::title(*kind), title);
        QCOMPARE(media::systemImage(*kind), symbol);
        // Raw values match case-sensitively, so the upper-case spelling names no kind.
        QVERIFY(!media::kindFromRawValue(raw.toUpper()));
    }

    // A click outside the checkbox.
    void clicks_data() {
        // Open is chosen only when the card is not selected, Ctrl is not held, the card is ready
        // and an open callback exists; in every other case the click toggles selection if a toggle
        // callback exists, and does nothing if not.
        QTest::addColumn<bool>("selected");
        QTest::addColumn<bool>("ctrl");
        QTest::addColumn<bool>("ready");
        QTest::addColumn<bool>("hasOpen");
        QTest::addColumn<bool>("hasToggle");
        QTest::addColumn<MediaClickAction>("action");
        using A = MediaClickAction;
        QTest::newRow("ready opens") << false << false << true << true << true << A::Open;
        QTest::newRow("ctrl toggles a ready card") << false << true << true << true << true << A::ToggleSelect;
        QTest::newRow("selected ready card deselects") << true << false << true << true << true << A::ToggleSelect;
        QTest::newRow("selected with ctrl") << true << true << true << true << true << A::ToggleSelect;
        QTest::newRow("generating toggles") << false << false << false << true << true << A::ToggleSelect;
        QTest::newRow("ready without open toggles") << false << false << true << false << true << A::ToggleSelect;
        QTest::newRow("no toggle: selected does nothing") << true << false << true << true << false << A::Nothing;
        QTest::newRow("no toggle: ctrl does nothing") << false << true << true << true << false << A::Nothing;
        QTest::newRow("no toggle: ready still opens") << false << false << true << true << false << A::Open;
        QTest::newRow("no callbacks") << false << false << true << false << false << A::Nothing;
        QTest::newRow("failed without toggle") << false << false << false << true << false << A::Nothing;
    }
    void clicks() {
        QFETCH(bool, selected);
        QFETCH(bool, ctrl);
        QFETCH(bool, ready);
        QFETCH(bool, hasOpen);
        QFETCH(bool, hasToggle);
        QFETCH(MediaClickAction, action);
        QCOMPARE(media::clickAction(selected, ctrl, ready, hasOpen, hasToggle), action);
    }

    // The value joins the state text (the failure message, "failed" or "generating", nothing when
    // ready), the badge text and the subtitle with ", ". The hint says the card opens when it is
    // ready and can open, says it toggles selection when a toggle exists, and is empty otherwise.
    void spoken_data() {
        QTest::addColumn<MediaCardState>("state");
        QTest::addColumn<bool>("hasBadge");
        QTest::addColumn<bool>("hasSubtitle");
        QTest::addColumn<bool>("hasOpen");
        QTest::addColumn<bool>("hasToggle");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("hint");
        QTest::newRow("failed with message, stamp, subtitle")
            << MediaCardState::failed(QStringLiteral("Quota exceeded")) << true << true << false << true
            << "failed: Quota exceeded, Trash, Lark 2"
            << "Toggles selection";
        QTest::newRow("failed without message")
            << MediaCardState::failed(std::nullopt) << false << false << true << true << "failed"
            << "Toggles selection";
        QTest::newRow("generating") << MediaCardState::generating() << false << true << false << false
                                    << "generating, Lark 2"
                                    << "";
        QTest::newRow("ready adds nothing") << MediaCardState::ready() << false << true << true << true << "Lark 2"
                                            << "Opens the preview";
        QTest::newRow("ready without open") << MediaCardState::ready() << true << false << false << true << "Trash"
                                            << "Toggles selection";
        QTest::newRow("ready, open, no toggle") << MediaCardState::ready() << false << false << true << false << ""
                                                << "Opens the preview";
        QTest::newRow("nothing") << MediaCardState::ready() << false << false << false << false << ""
                                 << "";
    }
    void spoken() {
        QFETCH(MediaCardState, state);
        QFETCH(bool, hasBadge);
        QFETCH(bool, hasSubtitle);
        QFETCH(bool, hasOpen);
        QFETCH(bool, hasToggle);
        QFETCH(QString, value);
        QFETCH(QString, hint);
        // The badge passed is the text of a trashed badge, which matches "Trash" in the expected
        // values.
        const std::optional<QString> badge = hasBadge ? std::optional<QString>(MediaCardBadge::trashed(true).text)
                                                      : std::nullopt;
        const std::optional<QString> subtitle = hasSubtitle ? std::optional<QString>("Lark 2") : std::nullopt;
        QCOMPARE(media::accessibilityValue(state, badge, subtitle), value);
        QCOMPARE(media::accessibilityHint(state, hasOpen, hasToggle), hint);
        // The same through the QML entry point, with undefined for absent.
        QCOMPARE(MediaCards::accessibilityValue(
                     state, hasBadge ? QVariant::fromValue(MediaCardBadge::trashed(true)) : QVariant(),
                     hasSubtitle ? QVariant(QStringLiteral("Lark 2")) : QVariant()),
                 value);
    }

    // The label puts the kind's title before the item's name; failureText falls back to "Failed"
    // with no message and is empty for a ready state.
    void labels() {
        QCOMPARE(media::accessibilityLabel(OrviaMediaKind::Video, QStringLiteral("Harbour at dusk")),
                 QStringLiteral("Video, Harbour at dusk"));
        QCOMPARE(MediaCardState::failed(std::nullopt).failureText(), QStringLiteral("Failed"));
        QCOMPARE(MediaCardState::failed(QStringLiteral("M")).failureText(), QStringLiteral("M"));
        QCOMPARE(MediaCardState::ready().failureText(), QString());
        const MediaCardBadge trash = MediaCardBadge::trashed(false);
        QCOMPARE(trash.text, QStringLiteral("Trash"));
        QCOMPARE(trash.icon, QStringLiteral("trash.fill"));
        QCOMPARE(trash.color.alphaF(), 0.85f);
    }

    // Units divide down, so 3599 seconds read "59 min"; one day is singular and more days plural,
    // and a time ahead of now reads with "in".
    void relativeTimes_data() {
        QTest::addColumn<int>("secondsAgo");
        QTest::addColumn<QString>("text");
        QTest::newRow("now") << 0 << "now";
        QTest::newRow("seconds") << 42 << "42 sec";
        QTest::newRow("one minute") << 60 << "1 min";
        QTest::newRow("minutes round down") << 3599 << "59 min";
        QTest::newRow("hours") << 7200 << "2 hr";
        QTest::newRow("one day") << 86400 << "1 day";
        QTest::newRow("days") << 3 * 86400 + 5 << "3 days";
        QTest::newRow("ahead") << -300 << "in 5 min";
    }
    void relativeTimes() {
        QFETCH(int, secondsAgo);
        QFETCH(QString, text);
        // A fixed UTC instant serves as now and the past time is taken relative to it, so no case
        // depends on the real clock.
        const QDateTime now(QDate(2026, 3, 1), QTime(12, 0), Qt::UTC);
        QCOMPARE(media::relativeTime(now.addSecs(-secondsAgo), now), text);
    }

    // Every state and every failure message has its own identity, so a new
    // state loads the thumbnail again; the title takes part too.
    void identities() {
        // An empty message and no message must differ, and so must a message spelled like a state
        // name or containing parentheses and a colon, against every other entry.
        const QList<MediaCardState> states{
            MediaCardState::ready(),
            MediaCardState::generating(),
            MediaCardState::failed(std::nullopt),
            MediaCardState::failed(QString()),
            MediaCardState::failed(QStringLiteral("a")),
            MediaCardState::failed(QStringLiteral("b")),
            MediaCardState::failed(QStringLiteral("ready")),
            MediaCardState::failed(QStringLiteral("(1):a")),
        };
        QSet<QString> seen;
        for (const MediaCardState& state : states) seen.insert(media::thumbnailIdentity(QStringLiteral("T"), state));
        // Equal sizes mean the set merged no two of the eight identities.
        QCOMPARE(seen.size(), states.size());
        QVERIFY(media::thumbnailIdentity("A", MediaCardState::ready()) !=
                media::thumbnailIdentity("B", MediaCardState::ready()));
        // The same title and failure message must give the same identity each time, so an
        // unchanged card does not load its thumbnail again.
        QCOMPARE(media::thumbnailIdentity("A", MediaCardState::failed(QStringLiteral("x"))),
                 media::thumbnailIdentity("A", MediaCardState::failed(QStringLiteral("x"))));
        // State equality takes the message into account, so a failure with a message differs from
        // one without.
        QVERIFY(MediaCardState::failed(QStringLiteral("x")) != MediaCardState::failed(std::nullopt));
        QCOMPARE(MediaCardState::failed(std::nullopt), MediaCardState::failed(std::nullopt));
    }
};

QTEST_GUILESS_MAIN(MediaCardRules)
#include "tst_media_cards.moc"
