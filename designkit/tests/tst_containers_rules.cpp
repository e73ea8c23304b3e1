// The containers' rules as tables: the stack's moves and stored layouts, the
// toast presenter's countdown and swipe, the copy confirmation, the panel
// fill, the welcome gate's footnote.
#include "containers.h"
#include "customizablestack.h"
#include "kitclock.h"
#include "panelsurface.h"
#include "platformcolors.h"
#include "toast.h"
#include "userdefaults.h"

#include <QDir>
#include <QGuiApplication>
#include <QClipboard>
#include <QSignalSpy>
#include <QTest>

using namespace orvia;

namespace {
// Tests the container rules, mostly as Qt Test data tables. These cover the customizable stack's
// block moves, visibility and stored layouts, the toast presenter's countdown and swipe, the copy
// confirmation, the panel fill layers, the welcome footnote and the column mode. The rows use
// `ids` to build string lists from comma text, skipping empty parts, so `ids("")` gives an empty
// list. Two singletons are shared across slots. `KitClock` is switched to stepped mode once, so
// `advance` moves time by exact amounts and drives every toast and confirmation deadline.
// `UserDefaults::standard` is wiped in `init` so stored layouts from one run never reach the next.
QStringList ids(const char* text) { return QString::fromLatin1(text).split(u',', Qt::SkipEmptyParts); }
}  // namespace

class ContainersRules : public QObject {
    Q_OBJECT

private slots:
    // Stepped mode makes time move only through `advance`, so the countdown tests land exactly
    // before or after a deadline.
    void initTestCase() { KitClock::instance().setStepped(true); }
    // Runs before each test function and each data row, removing every stored key so the layout
    // rows start from nothing stored.
    void init() {
        for (const QString& key : UserDefaults::standard().keys()) UserDefaults::standard().remove(key);
    }

    void moves_data() {
        QTest::addColumn<QStringList>("order");
        QTest::addColumn<QString>("dragging");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QStringList>("after");
        // The dragged block is removed and then inserted at the target's original index: A at 0
        // and C at 2 give B,C,D, and inserting A at 2 gives B,C,A,D.
        QTest::newRow("A into C") << ids("A,B,C,D") << QStringLiteral("A") << QStringLiteral("C") << ids("B,C,A,D");
        // Moving backwards: D is removed from index 3 and inserted at B's index 1, giving A,D,B,C.
        QTest::newRow("D into B") << ids("A,B,C,D") << QStringLiteral("D") << QStringLiteral("B") << ids("A,D,B,C");
        QTest::newRow("own row") << ids("A,B,C,D") << QStringLiteral("B") << QStringLiteral("B") << ids("A,B,C,D");
        // The move works on raw indices, so a hidden block such as H shifts like any other: B's
        // index 2 gives H,B,A.
        QTest::newRow("hidden block moves with the indices")
            << ids("A,H,B") << QStringLiteral("A") << QStringLiteral("B") << ids("H,B,A");
        // An empty drag id, a missing dragged block or a missing target all leave the order
        // unchanged.
        QTest::newRow("nothing dragged (a drop from outside)")
            << ids("A,B") << QStringLiteral("") << QStringLiteral("B") << ids("A,B");
        QTest::newRow("dragged block missing")
            << ids("A,B") << QStringLiteral("X") << QStringLiteral("B") << ids("A,B");
        QTest::newRow("target missing") << ids("A,B") << QStringLiteral("A") << QStringLiteral("X") << ids("A,B");
    }
    void moves() {
        QFETCH(QStringList, order);
        QFETCH(QString, dragging);
        QFETCH(QString, target);
        QFETCH(QStringList, after);
        QCOMPARE(stack::moveBlock(order, dragging, target), after);
    }

    // Unavailable blocks leave both lists but keep their place in the order.
    void visibleAndHidden() {
        const QStringList order = ids("A,B,C,D");
        // The arguments are the order, the hidden ids and the unavailable ids; B is hidden and C
        // is unavailable, so only A and D stay visible.
        QCOMPARE(stack::visibleBlocks(order, ids("B,X"), ids("C")), ids("A,D"));
        // X is hidden but not in the order, so it never becomes a chip.
        QCOMPARE(stack::hiddenChips(order, ids("B,X"), ids("C")), ids("B"));
        // C is both hidden and unavailable, and being unavailable wins, so it is no chip.
        QCOMPARE(stack::hiddenChips(order, ids("B,C"), ids("C")), ids("B"));
        QCOMPARE(stack::visibleBlocks({}, {}, {}), QStringList());
    }

    void outlineRadius_data() {
        QTest::addColumn<double>("base");
        QTest::addColumn<double>("ratio");
        QTest::addColumn<double>("radius");
        // Each expected radius is an exact binary fraction, so `QCOMPARE` on doubles is reliable.
        QTest::newRow("default scale") << 15.0 << 1.618033988749895 << 12.0;
        QTest::newRow("below 8 rounds to quarters") << 9.0 << 1.618033988749895 << 7.0;  // 7.075
        QTest::newRow("base 20") << 20.0 << 1.618033988749895 << 15.5;                   // 15.72
        QTest::newRow("ratio 1") << 10.3 << 1.0 << 10.5;
    }
    void outlineRadius() {
        QFETCH(double, base);
        QFETCH(double, ratio);
        QFETCH(double, radius);
        QCOMPARE(stack::outlineRadius(base, ratio), radius);
    }

    void storedLayout_data() {
        QTest::addColumn<QVariant>("order");
        QTest::addColumn<QVariant>("hidden");
        QTest::addColumn<QStringList>("loadedOrder");
        QTest::addColumn<QStringList>("loadedHidden");
        QTest::newRow("nothing stored") << QVariant() << QVariant() << ids("hero,stats,feed") << QStringList();
        // Ids not among the defaults are dropped, and defaults missing from the stored order are
        // appended in default order.
        QTest::newRow("stray id dropped, missing appended")
            << QVariant(QVariantList{"stats", "zz", "hero"}) << QVariant() << ids("stats,hero,feed") << QStringList();
        // A non-string entry makes the whole stored order fall back to the default order, not just
        // lose that entry.
        QTest::newRow("a number among the strings")
            << QVariant(QVariantList{"feed", 3.0, "hero"}) << QVariant() << ids("hero,stats,feed") << QStringList();
        QTest::newRow("hidden with a stray id")
            << QVariant() << QVariant(QVariantList{"feed", "nope"}) << ids("hero,stats,feed") << ids("feed");
        // A repeated id keeps its first position, and the missing "stats" is appended.
        QTest::newRow("repeated id keeps the first")
            << QVariant(QVariantList{"feed", "hero", "feed"}) << QVariant() << ids("feed,hero,stats") << QStringList();
        // Values that are not lists are ignored for both order and hidden.
        QTest::newRow("not an array") << QVariant(QStringLiteral("hero")) << QVariant(2.0) << ids("hero,stats,feed")
                                      << QStringList();
    }
    void storedLayout() {
        QFETCH(QVariant, order);
        QFETCH(QVariant, hidden);
        QFETCH(QStringList, loadedOrder);
        QFETCH(QStringList, loadedHidden);
        // Only valid values are written, so an invalid `QVariant` row models an absent key.
        if (order.isValid()) UserDefaults::standard().setValue(QStringLiteral("home.order"), order);
        if (hidden.isValid()) UserDefaults::standard().setValue(QStringLiteral("home.hidden"), hidden);
        // `readLayout` reads the key prefix plus ".order" and ".hidden", and repairs them against
        // the default ids.
        const QVariantMap layout = CustomizableLayout::readLayout(QStringLiteral("home"), ids("hero,stats,feed"));
        QCOMPARE(layout.value("order").toStringList(), loadedOrder);
        QCOMPARE(layout.value("hidden").toStringList(), loadedHidden);
    }

    void saveAndReset() {
        // The layout is stored under the key plus ".order" and ".hidden".
        CustomizableLayout::saveLayout(QStringLiteral("k"), ids("hero,stats,feed"), ids("stats"));
        QCOMPARE(UserDefaults::standard().value("k.order").toStringList(), ids("hero,stats,feed"));
        QCOMPARE(UserDefaults::standard().value("k.hidden").toStringList(), ids("stats"));
        // An empty hidden list is still written as an empty list, so the key remains present.
        CustomizableLayout::saveLayout(QStringLiteral("k"), ids("hero,stats,feed"), {});
        QCOMPARE(UserDefaults::standard().value("k.hidden").toList(), QVariantList());
        QVERIFY(UserDefaults::standard().contains("k.hidden"));
        // Reset removes both keys, so the next read falls back to the defaults.
        CustomizableLayout::resetCustomizableLayout(QStringLiteral("k"));
        QVERIFY(!UserDefaults::standard().contains("k.order"));
        QVERIFY(!UserDefaults::standard().contains("k.hidden"));
    }

    void swipe_data() {
        QTest::addColumn<double>("dx");
        QTest::addColumn<double>("dy");
        QTest::addColumn<bool>("dismisses");
        // Vertical distance must be more than 30 to dismiss.
        QTest::newRow("35 up") << 0.0 << -35.0 << true;
        // Here 35 sideways does not dismiss, while 41 left does, so a sideways swipe needs more
        // distance than a vertical one.
        QTest::newRow("35 sideways") << 35.0 << 0.0 << false;
        QTest::newRow("exactly 30 down") << 0.0 << 30.0 << false;
        // A diagonal of 35 by 35 dismisses.
        QTest::newRow("35 by 35") << 35.0 << 35.0 << true;
        QTest::newRow("41 left") << -41.0 << 0.0 << true;
    }
    void swipe() {
        QFETCH(double, dx);
        QFETCH(double, dy);
        QFETCH(bool, dismisses);
        QCOMPARE(toasts::swipeDismisses(dx, dy), dismisses);
        ToastPresenter presenter;
        presenter.setToast(Toasts::make(ToastKind::Info, QStringLiteral("t")));
        // `swipeEnded` applies the same rule to the shown toast; a dismiss clears it, so it is no
        // longer valid.
        presenter.swipeEnded(dx, dy);
        QCOMPARE(presenter.toast().isValid(), !dismisses);
    }

    void toastValues() {
        // The demo title is the kind's name followed by " #" and the number.
        QCOMPARE(Toasts::demoTitle(ToastKind::Warning, 3), QStringLiteral("Warning #3"));
        QCOMPARE(toasts::systemImage(ToastKind::Error), QStringLiteral("xmark.octagon.fill"));
        // Each anchor has an edge the toast slides from; the centre anchor slides from the top.
        QCOMPARE(toasts::slideEdge(ToastAnchor::Center), QStringLiteral("top"));
        QCOMPARE(toasts::slideEdge(ToastAnchor::BottomTrailing), QStringLiteral("trailing"));
        const QVariantMap plain = Toasts::make(ToastKind::Success, QStringLiteral("Saved"));
        // `make` leaves optional keys out of the map entirely when they are not given.
        QVERIFY(!plain.contains("message") && !plain.contains("actionIcon") && !plain.contains("actionCopies"));
        // Each `make` gets a new id, even with identical arguments.
        QVERIFY(plain.value("id") != Toasts::make(ToastKind::Success, QStringLiteral("Saved")).value("id"));
        ToastStyle accented;
        accented.accent = QColor(Qt::magenta);
        // A style accent overrides the per-kind colour.
        QCOMPARE(Toasts::toastColor(accented, ToastKind::Info, true), QColor(Qt::magenta));
        // The default style colours Info with the system blue for the given flag.
        QCOMPARE(Toasts::toastColor(ToastStyle(), ToastKind::Info, true), systemColor(SystemColor::Blue, true));
        QVERIFY(ToastStyle() == ToastStyle());
        QVERIFY(accented != ToastStyle());
    }

    // A second toast 1 s into a 2.5 s one stays a full 2.5 s; the old
    // countdown never clears it.
    void countdownBelongsToItsToast() {
        KitClock& clock = KitClock::instance();
        ToastPresenter presenter;
        presenter.setToast(Toasts::make(ToastKind::Info, QStringLiteral("first")));
        clock.advance(1.0);
        const QVariantMap second = Toasts::make(ToastKind::Info, QStringLiteral("second"));
        presenter.setToast(second);
        // Now at 2.6 s the first toast would have ended at 2.5 s, but the second, set at 1.0 s,
        // has shown for only 1.6 s.
        clock.advance(1.6);  // past the first toast's end
        QCOMPARE(presenter.shownId(), second.value("id").toString());
        // Now at 3.4 s the second toast has shown for 2.4 s, still under its 2.5 s.
        clock.advance(0.8);
        QCOMPARE(presenter.shownId(), second.value("id").toString());
        // Now at 3.6 s it has shown for 2.6 s, so its own countdown has cleared it.
        clock.advance(0.2);
        QVERIFY(!presenter.toast().isValid());
    }

    void countdownSettings_data() {
        QTest::addColumn<double>("onScreen");
        QTest::addColumn<bool>("autoDismiss");
        QTest::addColumn<double>("wait");
        QTest::addColumn<bool>("shown");
        // A zero or negative on-screen time clears the toast without any advance.
        QTest::newRow("zero dismisses at once") << 0.0 << true << 0.0 << false;
        QTest::newRow("negative dismisses at once") << -1.0 << true << 0.0 << false;
        // With auto-dismiss off, the toast is still shown after 60 s.
        QTest::newRow("no auto dismiss stays") << 2.5 << false << 60.0 << true;
        QTest::newRow("before its time") << 2.5 << true << 2.4 << true;
    }
    void countdownSettings() {
        QFETCH(double, onScreen);
        QFETCH(bool, autoDismiss);
        QFETCH(double, wait);
        QFETCH(bool, shown);
        ToastPresenter presenter;
        presenter.setOnScreen(onScreen);
        presenter.setAutoDismiss(autoDismiss);
        // The settings are applied before the toast, so its countdown starts with them.
        presenter.setToast(Toasts::make(ToastKind::Info, QStringLiteral("t")));
        KitClock::instance().advance(wait);
        QCOMPARE(presenter.toast().isValid(), shown);
    }

    void hostLeavingEndsTheCountdown() {
        ToastPresenter presenter;
        presenter.setToast(Toasts::make(ToastKind::Info, QStringLiteral("t")));
        // When the host hides with auto-dismiss on, the toast is cleared at once rather than left
        // to its timer.
        presenter.hostHidden();
        QVERIFY(!presenter.toast().isValid());
        presenter.setAutoDismiss(false);
        presenter.setToast(Toasts::make(ToastKind::Info, QStringLiteral("kept")));
        // With auto-dismiss off, hiding the host keeps the toast.
        presenter.hostHidden();
        QVERIFY(presenter.toast().isValid());
    }

    // "Copied" for 1.5 s from the first click; no text leaves the clipboard alone.
    void copyConfirmation() {
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        ToastCopyConfirmation confirmation;
        // An invalid value still shows the confirmation but does not write to the clipboard.
        confirmation.copy(QVariant());
        QVERIFY(confirmation.didAction());
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
        KitClock::instance().advance(1.0);
        // A second copy at 1.0 s writes the new text but does not restart the 1.5 s window.
        confirmation.copy(QStringLiteral("log text"));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("log text"));
        // At 1.49 s from the first copy the confirmation is still on, and at 1.51 s it is off.
        KitClock::instance().advance(0.49);
        QVERIFY(confirmation.didAction());
        KitClock::instance().advance(0.02);
        QVERIFY(!confirmation.didAction());
    }

    void panelFill_data() {
        QTest::addColumn<int>("surface");
        QTest::addColumn<int>("base");
        QTest::addColumn<QString>("tint");
        QTest::addColumn<double>("opacity");
        QTest::addColumn<int>("variant");
        QTest::addColumn<bool>("glassTint");
        QTest::addColumn<bool>("reduce");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QString>("layers");  // kind:what@opacity, back to front

        using S = SurfaceStyle;
        using B = WorkspacePanelBase;
        using V = OrviaGlassVariant;
        // The enums go into int columns, so the lambda casts them, and `panelFill` casts them
        // back.
        const auto row = [](const char* name, S s, B b, const char* tint, double o, V v, bool gt, bool reduce,
                            bool dark, const char* layers) {
            QTest::newRow(name) << int(s) << int(b) << QString::fromLatin1(tint) << o << int(v) << gt << reduce << dark
                                << QString::fromLatin1(layers);
        };
        // The system base with no tint adds no layers at all.
        row("standard system no tint", S::Standard, B::System, "", 0.8, V::Regular, false, false, true, "");
        // The tint layers in these rows fit 0.95 minus half the style opacity: 0.8 gives 0.55, 0
        // gives 0.95, and 1 gives 0.45.
        row("standard system tint", S::Standard, B::System, "#336699", 0.8, V::Regular, false, false, true,
            "m:ultraThin@1 c:tint@0.55");
        // The material base without a tint still lays a window colour at 0.2 over the material.
        row("standard material no tint", S::Standard, B::Material, "", 0.8, V::Regular, false, false, true,
            "m:ultraThin@1 c:window@0.2");
        row("standard material tint", S::Standard, B::Material, "#336699", 0, V::Regular, false, false, true,
            "m:ultraThin@1 c:tint@0.95");
        // A tint that does not parse as a colour behaves like no tint.
        row("unreadable tint is no tint", S::Standard, B::System, "#33669", 0.8, V::Regular, false, false, true, "");
        // A hex tint without a leading '#' is accepted.
        row("tint at opacity 1", S::Frosted, B::System, "336699", 1, V::Regular, false, false, false,
            "c:base@0.7 m:regular@1 c:tint@0.45");
        // Reduced transparency, like the Identity variant below, gives an opaque base and a
        // regular material at `surfaceOpacity` 0.3.
        row("liquid glass reduce transparency", S::LiquidGlass, B::System, "", 1, V::Clear, true, true, true,
            "c:base@1 m:regular@0.3");
        row("liquid glass identity", S::LiquidGlass, B::System, "", 1, V::Identity, true, false, false,
            "c:base@1 m:regular@0.3");
        // A valid glass tint adds a glass colour layer at 0.18 on top.
        row("liquid glass regular with glass tint", S::LiquidGlass, B::System, "", 1, V::Regular, true, false, true,
            "c:base@0.7 m:regular@1 c:glass@0.18");
        // On the material base the glass uses ultraThin instead of regular.
        row("liquid glass clear", S::LiquidGlass, B::Material, "", 1, V::Clear, false, false, true,
            "c:base@0.7 m:ultraThin@1");
        row("frosted", S::Frosted, B::System, "", 1, V::Regular, false, false, true, "c:base@0.7 m:regular@1");
        row("ultra thin", S::UltraThin, B::System, "", 1, V::Regular, false, false, true, "c:base@0.7 m:ultraThin@1");
        // Solid uses white in light mode and black in dark mode, then the window colour, both
        // fully opaque.
        row("solid light", S::Solid, B::System, "", 1, V::Regular, false, false, false, "c:white@1 c:window@1");
        row("solid dark", S::Solid, B::System, "", 1, V::Regular, false, false, true, "c:black@1 c:window@1");
    }
    void panelFill() {
        QFETCH(int, surface);
        QFETCH(int, base);
        QFETCH(QString, tint);
        QFETCH(double, opacity);
        QFETCH(int, variant);
        QFETCH(bool, glassTint);
        QFETCH(bool, reduce);
        QFETCH(bool, dark);
        QFETCH(QString, layers);
        panels::FillInputs in;
        in.surfaceStyle = SurfaceStyle(surface);
        in.base = WorkspacePanelBase(base);
        in.style = PanelStyle(tint.isEmpty() ? std::nullopt : std::optional<QString>(tint), opacity);
        // `surfaceOpacity` is fixed at 0.3, which is the material opacity the reduced and Identity
        // rows expect.
        in.surfaceOpacity = 0.3;
        in.glassVariant = OrviaGlassVariant(variant);
        // An invalid `QColor` stands for no glass tint.
        in.glassTint = glassTint ? QColor::fromRgbF(1, 0, 0, 0.35f) : QColor();
        in.reduceTransparency = reduce;
        in.dark = dark;
        QStringList got;
        for (const panels::FillLayer& layer : panels::fillLayers(in)) {
            QString what = layer.material;
            if (layer.kind == panels::FillLayer::Kind::Color) {
                // Colours are matched in this order, and the first match names the layer; anything
                // unmatched is reported as the tint.
                what = layer.color == panels::baseColor(dark)                            ? QStringLiteral("c:base")
                       : layer.color == systemColor(SystemColor::WindowBackground, dark) ? QStringLiteral("c:window")
                       : layer.color == QColor(Qt::white)                                ? QStringLiteral("c:white")
                       : layer.color == QColor(Qt::black)                                ? QStringLiteral("c:black")
                       : layer.color == in.glassTint                                     ? QStringLiteral("c:glass")
                                                                                         : QStringLiteral("c:tint");
            } else {
                what = QStringLiteral("m:") + what;
            }
            // Opacity is rounded to two decimals, so float noise prints as 0.55, and whole values
            // print as 1.
            got << QStringLiteral("%1@%2").arg(what).arg(qRound(layer.opacity * 100) / 100.0);
        }
        QCOMPARE(got.join(u' '), layers);
    }

    void footnote_data() {
        QTest::addColumn<QString>("terms");
        QTest::addColumn<QString>("privacy");
        QTest::addColumn<QString>("plain");
        QTest::addColumn<QString>("rich");
        const QString t = QStringLiteral("https://a.example/terms?x=1&y=2");
        const QString p = QStringLiteral("https://a.example/privacy");
        // In rich text the '&' inside a URL is escaped as &amp;, and each present URL becomes a
        // link around its own phrase.
        QTest::newRow("both")
            << t << p << QStringLiteral("By tapping Continue, you agree to the Terms of Use and Privacy Policy.")
            << QStringLiteral(
                   "By tapping Continue, you agree to the <a href=\"https://a.example/terms?x=1&amp;y=2\">"
                   "Terms of Use</a> and <a href=\"https://a.example/privacy\">Privacy Policy</a>.");
        // A missing URL drops its whole phrase, including the " and ".
        QTest::newRow("terms only")
            << t << QString() << QStringLiteral("By tapping Continue, you agree to the Terms of Use.")
            << QStringLiteral(
                   "By tapping Continue, you agree to the <a href=\"https://a.example/terms?x=1&amp;"
                   "y=2\">Terms of Use</a>.");
        QTest::newRow("privacy only")
            << QString() << p << QStringLiteral("By tapping Continue, you agree to the Privacy Policy.")
            << QStringLiteral(
                   "By tapping Continue, you agree to the <a href=\"https://a.example/privacy\">"
                   "Privacy Policy</a>.");
        // With neither URL, both forms give the same plain sentence, with lowercase "terms of use"
        // and no links.
        QTest::newRow("neither") << QString() << QString()
                                 << QStringLiteral("By tapping Continue, you agree to the terms of use.")
                                 << QStringLiteral("By tapping Continue, you agree to the terms of use.");
    }
    void footnote() {
        QFETCH(QString, terms);
        QFETCH(QString, privacy);
        QFETCH(QString, plain);
        QFETCH(QString, rich);
        const QString title = QStringLiteral("Continue");
        QCOMPARE(containers::welcomeFootnote(title, QUrl(terms), QUrl(privacy), false), plain);
        QCOMPARE(containers::welcomeFootnote(title, QUrl(terms), QUrl(privacy), true), rich);
    }

    void footnoteEscapesTheTitle() {
        // In rich mode the button title is HTML-escaped before it goes into the sentence.
        QCOMPARE(containers::welcomeFootnote(QStringLiteral("Go <b>now</b> & agree"), {}, {}, true),
                 QStringLiteral("By tapping Go &lt;b&gt;now&lt;/b&gt; &amp; agree, you agree to the terms of use."));
    }

    void columnMode() {
        // Context mode falls back to Nav when the context value is invalid.
        QCOMPARE(Containers::effectiveMode(WorkstationColumnMode::Context, QVariant()), WorkstationColumnMode::Nav);
        QCOMPARE(Containers::effectiveMode(WorkstationColumnMode::Context, QStringLiteral("Studio")),
                 WorkstationColumnMode::Context);
        // Nav stays Nav even when a context value is present.
        QCOMPARE(Containers::effectiveMode(WorkstationColumnMode::Nav, QStringLiteral("Studio")),
                 WorkstationColumnMode::Nav);
    }
};

// `QTEST_MAIN` creates a GUI application here, which the clipboard checks need.
QTEST_MAIN(ContainersRules)
#include "tst_containers_rules.moc"
