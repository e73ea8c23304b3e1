// The themed table's width layout and its saved widths, as tables of cases.
#include "tablewidths.h"
#include "userdefaults.h"

#include <QDir>
#include <QTest>

#include <cmath>
#include <limits>

using namespace orvia;
using namespace orvia::tables;

// Registers the list of optional doubles with Qt's meta-type system, which QTest::addColumn and
// QFETCH need before the Widths columns below can carry it.
Q_DECLARE_METATYPE(QList<std::optional<double>>)

namespace {
using Widths = QList<Width>;
// An empty width marks a flexible column: it has no declared size and takes a share of whatever
// space the fixed columns leave.
const Width flex = std::nullopt;
}  // namespace

class TablesWidths : public QObject {
    Q_OBJECT

private slots:
    void init() {
        // Every saved key is removed before each case, so widths one case stores under a table's
        // key cannot leak into the next.
        for (const QString& key : UserDefaults::standard().keys()) UserDefaults::standard().remove(key);
    }

    // Each row gives the declared widths, the saved user widths, the available width and the
    // resizable flag, then the expected scroll decision, natural width and resolved widths.
    void layout_data() {
        QTest::addColumn<Widths>("declared");
        QTest::addColumn<UserWidths>("user");
        QTest::addColumn<double>("available");
        QTest::addColumn<bool>("resizable");
        QTest::addColumn<bool>("scrolls");
        QTest::addColumn<double>("natural");
        QTest::addColumn<Widths>("resolved");

        // One fixed column of 200 and two flexible ones; the natural width 508 is 200 plus 130 for
        // each flexible column plus 48.
        const Widths three{200.0, flex, flex};
        // At 900 wide, 900 minus 200 minus 48 leaves 652, split evenly as 326 per flexible column.
        QTest::newRow("900 wide shares the rest")
            << three << UserWidths{} << 900.0 << true << false << 508.0 << Widths{200.0, 326.0, 326.0};
        QTest::newRow("400 wide scrolls at natural widths")
            << three << UserWidths{} << 400.0 << true << true << 508.0 << Widths{200.0, 130.0, 130.0};
        // Scrolling starts only when the available width is strictly below the natural width, so
        // 508 of 508 fits.
        QTest::newRow("exactly natural does not scroll")
            << three << UserWidths{} << 508.0 << true << false << 508.0 << Widths{200.0, 130.0, 130.0};
        QTest::newRow("not resizable keeps flexible")
            << three << UserWidths{} << 900.0 << false << false << 508.0 << Widths{200.0, flex, flex};
        // An available width of 0 means the table has not been measured yet: no scroll, and the
        // flexible columns stay unresolved.
        QTest::newRow("not measured keeps flexible")
            << three << UserWidths{} << 0.0 << true << false << 508.0 << Widths{200.0, flex, flex};
        // The saved 100 replaces the declared 200 everywhere: the natural width drops to 408 and
        // each flexible share grows to (900 - 100 - 48) / 2 = 376.
        QTest::newRow("user width overrides declared")
            << three << UserWidths{{0, 100.0}} << 900.0 << true << false << 408.0 << Widths{100.0, 376.0, 376.0};
        // Even when not resizable a saved width applies, here to a flexible column, so its 10
        // counts in the natural width 200 + 10 + 130 + 48 = 388.
        QTest::newRow("user width applies unresized")
            << three << UserWidths{{1, 10.0}} << 0.0 << false << false << 388.0 << Widths{200.0, 10.0, flex};
        // With no columns the natural width is only the 24 of fixed extra space, and nothing is
        // resolved.
        QTest::newRow("no columns") << Widths{} << UserWidths{} << 300.0 << true << false << 24.0 << Widths{};
        // A saved entry whose index matches no column changes neither the natural width nor the
        // shares.
        QTest::newRow("index past the columns is unused")
            << three << UserWidths{{-1, 90.0}} << 900.0 << true << false << 508.0 << Widths{200.0, 326.0, 326.0};
    }
    void layout() {
        QFETCH(Widths, declared);
        QFETCH(UserWidths, user);
        QFETCH(double, available);
        QFETCH(bool, resizable);
        QFETCH(bool, scrolls);
        QFETCH(double, natural);
        QFETCH(Widths, resolved);
        if (natural > 0) QCOMPARE(naturalWidth(declared, user), natural);
        // The scroll decision is fed the natural width computed from the same inputs, as a caller
        // would, rather than the row's expected number.
        QCOMPARE(needsHorizontalScroll(available, naturalWidth(declared, user)), scrolls);
        QCOMPARE(resolvedWidths(declared, user, available, resizable), resolved);
    }

    void flexibleCellsShareTheRow() {
        // The flexible cells split what the fixed cell leaves after 48: (500 - 100 - 48) / 2 =
        // 176.
        QCOMPARE(cellWidths(Widths{100.0, flex, flex}, 500), (QList<double>{100, 176, 176}));
        // When the fixed cell alone exceeds the row, the flexible cell is floored at 0 rather than
        // going negative.
        QCOMPARE(cellWidths(Widths{400.0, flex}, 300), (QList<double>{400, 0}));
    }

    void savedWidths_data() {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<bool>("read");
        QTest::addColumn<UserWidths>("widths");
        // Only keys that read as whole numbers become indices; "x" is dropped without rejecting
        // the map.
        QTest::newRow("a number key and a stray key")
            << QVariant(QVariantMap{{"0", 180.0}, {"x", 50.0}}) << true << UserWidths{{0, 180.0}};
        // One value that is not a number rejects the whole map, so parsing gives no result instead
        // of a partial one.
        QTest::newRow("a text value ignores all")
            << QVariant(QVariantMap{{"0", 180.0}, {"1", "t"}}) << false << UserWidths{};
        QTest::newRow("negative index kept") << QVariant(QVariantMap{{"-1", 90.0}}) << true << UserWidths{{-1, 90.0}};
        QTest::newRow("plus sign") << QVariant(QVariantMap{{"+2", 70.0}}) << true << UserWidths{{2, 70.0}};
        // Keys must be plain integers: a leading space, an empty key and a decimal such as "1.0"
        // are each skipped.
        QTest::newRow("spaces and empty keys skipped")
            << QVariant(QVariantMap{{" 1", 70.0}, {"", 70.0}, {"1.0", 70.0}}) << true << UserWidths{};
        // The key is one more than the largest qint64, so it cannot become an index and is
        // skipped.
        QTest::newRow("out of range skipped")
            << QVariant(QVariantMap{{"9223372036854775808", 70.0}}) << true << UserWidths{};
        QTest::newRow("10 is used as stored") << QVariant(QVariantMap{{"0", 10.0}}) << true << UserWidths{{0, 10.0}};
        QTest::newRow("negative and zero widths skipped")
            << QVariant(QVariantMap{{"0", -5.0}, {"1", 0.0}, {"2", 60.0}}) << true << UserWidths{{2, 60.0}};
        QTest::newRow("not finite skipped")
            << QVariant(QVariantMap{{"0", std::numeric_limits<double>::infinity()}}) << true << UserWidths{};
        // "01" and "1" both name index 1; QVariantMap iterates keys in sorted order, "01" before
        // "1", so the value 60 read last is kept.
        QTest::newRow("later of two keys wins")
            << QVariant(QVariantMap{{"01", 50.0}, {"1", 60.0}}) << true << UserWidths{{1, 60.0}};
        // Anything other than a map, including an empty QVariant, yields no result at all rather
        // than an empty map.
        QTest::newRow("not a dictionary") << QVariant(QVariantList{180.0}) << false << UserWidths{};
        QTest::newRow("nothing stored") << QVariant() << false << UserWidths{};
        QTest::newRow("a boolean is not a number") << QVariant(QVariantMap{{"0", true}}) << false << UserWidths{};
    }
    // When the stored data is rejected the parsed result has no value, and the map is then not
    // compared.
    void savedWidths() {
        QFETCH(QVariant, stored);
        QFETCH(bool, read);
        QFETCH(UserWidths, widths);
        const auto parsed = parseSavedWidths(stored);
        QCOMPARE(parsed.has_value(), read);
        if (read) QCOMPARE(*parsed, widths);
    }

    void grabberLabels_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("label");
        QTest::newRow("titled") << QStringLiteral("Region") << 1 << QStringLiteral("Resize Region column");
        // The index is zero-based, so index 2 is shown to the user as column 3.
        QTest::newRow("untitled third") << QString() << 2 << QStringLiteral("Resize column 3 column");
    }
    void grabberLabels() {
        QFETCH(QString, title);
        QFETCH(int, index);
        QFETCH(QString, label);
        QCOMPARE(grabberLabel(title, index), label);
    }

    // Drags change only the dragged column, clamp at 40 and save only at the
    // end; a double-click saves even with nothing to remove.
    void dragAndReset() {
        TableWidths widths;
        widths.setDeclaredWidths({120.0, QVariant(), QVariant()});
        widths.setResizable(true);
        widths.setStorageKey(QStringLiteral("jobs"));
        // shown(900) supplies the measured width and is the step at which saved widths are loaded.
        widths.shown(900);
        const QString key = storageKeyFor(QStringLiteral("jobs"));
        // The drag offset is measured from the width the drag started at: 120 - 30 gives 90, and
        // 120 - 100 would give 20, which clamps to 40.
        widths.dragTo(0, -30);
        QCOMPARE(widths.userWidthsVariant().value("0").toDouble(), 90.0);
        widths.dragTo(0, -100);
        QCOMPARE(widths.userWidthsVariant().value("0").toDouble(), 40.0);
        // Mid-drag nothing has been written under the table's storage key yet.
        QVERIFY(!UserDefaults::standard().contains(key));
        widths.endDrag(0);
        QCOMPARE(UserDefaults::standard().value(key).toMap(), (QVariantMap{{"0", 40.0}}));
        widths.dragTo(0, 10);  // a new drag starts from the current width
        QCOMPARE(widths.userWidthsVariant().value("0").toDouble(), 50.0);
        widths.endDrag(0);
        // Resetting the only user width saves an empty map under the key rather than removing it.
        widths.resetColumn(0);
        QCOMPARE(UserDefaults::standard().value(key).toMap(), QVariantMap{});
        widths.resetColumn(1);
        QVERIFY(UserDefaults::standard().contains(key));
        // With its user width gone, column 0 resolves to its declared 120 again.
        QCOMPARE(widths.resolvedWidthsVariant().at(0).toDouble(), 120.0);
    }

    // Saved widths come back only into an empty map; a flexible column's
    // drag starts from its resolved share.
    void loadOnShow() {
        UserDefaults::standard().setValue(storageKeyFor(QStringLiteral("t")), QVariantMap{{"1", 150.0}});
        TableWidths widths;
        widths.setDeclaredWidths({200.0, QVariant(), QVariant()});
        widths.setStorageKey(QStringLiteral("t"));
        widths.setResizable(true);
        widths.shown(900);
        QCOMPARE(widths.userWidthsVariant(), (QVariantMap{{"1", 150.0}}));
        // Column 2 gets what is left: 900 - 200 - 150 - 48 = 502.
        QCOMPARE(widths.resolvedWidthsVariant().at(2).toDouble(), 900.0 - 200 - 150 - 48);
        widths.dragTo(2, 20);
        // A flexible column has no width of its own, so the drag begins at its resolved 502 and
        // adds 20, storing 522.
        QCOMPARE(widths.userWidthsVariant().value("2").toDouble(), 502.0 + 20);
        UserDefaults::standard().setValue(storageKeyFor(QStringLiteral("t")), QVariantMap{{"0", 99.0}});
        // The second show finds user widths already present and so does not read the newly stored
        // {"0": 99}.
        widths.shown(900);
        QVERIFY(!widths.userWidthsVariant().contains("0"));
    }
};

QTEST_GUILESS_MAIN(TablesWidths)
#include "tst_tables_widths.moc"
