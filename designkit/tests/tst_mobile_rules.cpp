// The phone-style controls' pure rules as tables: the drawer's throw, the
// selection of tabs and segments, page dots, percentages, the shell's labels
// and glyph sizes, the status chip's fill, and the demos' numbered texts.
#include "colorroles.h"
#include "mobileglass.h"

#include <QLocale>
#include <QTest>

#include <cmath>
#include <limits>

using namespace orvia;

// Each slot pairs a _data table with a test that feeds its rows to one pure function in mobile or
// MobileGlass.
class MobileRules : public QObject {
    Q_OBJECT

private slots:
    // The rows place the threshold at 18. Moving up by more than 18 (dy < -18) opens, moving down
    // by more than 18 closes, and anything from -18 to 18 inclusive keeps the current state. A
    // long throw still only opens.
    void drawer_data() {
        QTest::addColumn<bool>("expanded");
        QTest::addColumn<double>("dy");
        QTest::addColumn<bool>("after");
        const double nan = std::numeric_limits<double>::quiet_NaN();
        // Every row is generated once for each starting state, with the row name prefixed by
        // "open" or "closed".
        for (const bool open : {false, true}) {
            const QByteArray from = open ? "open" : "closed";
            QTest::newRow(from + ", -18.5 opens") << open << -18.5 << true;
            QTest::newRow(from + ", -18 keeps") << open << -18.0 << open;
            QTest::newRow(from + ", 0 keeps") << open << 0.0 << open;
            QTest::newRow(from + ", 18 keeps") << open << 18.0 << open;
            QTest::newRow(from + ", 18.5 closes") << open << 18.5 << false;
            QTest::newRow(from + ", a long throw up") << open << -400.0 << true;
            // A NaN prediction compares false against both thresholds, so the state is kept.
            QTest::newRow(from + ", no prediction keeps") << open << nan << open;
        }
    }
    void drawer() {
        QFETCH(bool, expanded);
        QFETCH(double, dy);
        QFETCH(bool, after);
        QCOMPARE(mobile::drawerAfterDrag(expanded, dy), after);
    }

    // The rows fit end = translation + velocity / 4. For example, -10 + (-500 / 4) = -135, and -30
    // + 200 / 4 = 20.
    void prediction_data() {
        QTest::addColumn<double>("translation");
        QTest::addColumn<double>("velocity");
        QTest::addColumn<double>("end");
        QTest::addColumn<bool>("opensClosed");
        QTest::newRow("quick 10-point flick up") << -10.0 << -500.0 << -135.0 << true;
        QTest::newRow("slow 10-point drag up") << -10.0 << -5.0 << -11.25 << false;
        QTest::newRow("resting 20 up") << -20.0 << 0.0 << -20.0 << true;
        QTest::newRow("drag up, thrown back down") << -30.0 << 200.0 << 20.0 << false;
        // -10 + (-34 / 4) = -18.5, just below -18, so the drawer opens.
        QTest::newRow("just past the threshold") << -10.0 << -34.0 << -18.5 << true;
    }
    void prediction() {
        QFETCH(double, translation);
        QFETCH(double, velocity);
        QFETCH(double, end);
        QFETCH(bool, opensClosed);
        QCOMPARE(mobile::predictedEnd(translation, velocity), end);
        // Feeding the predicted end into drawerAfterDrag from the closed state shows that a quick
        // flick opens the drawer while the same 10-point slow drag does not.
        QCOMPARE(mobile::drawerAfterDrag(false, mobile::predictedEnd(translation, velocity)), opensClosed);
    }

    // In lit, each character stands for one index, "1" when isSelected is true. symbol is the
    // compact symbol: the selected item's symbol, or "circle" when the selection is out of range
    // or the list is empty.
    void selection_data() {
        QTest::addColumn<int>("selection");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("lit");  // one character per item: 1 lit
        QTest::addColumn<QString>("symbol");
        QTest::newRow("1 of 3") << 1 << 3 << QStringLiteral("010") << QStringLiteral("b");
        QTest::newRow("first") << 0 << 3 << QStringLiteral("100") << QStringLiteral("a");
        QTest::newRow("last") << 2 << 3 << QStringLiteral("001") << QStringLiteral("c");
        QTest::newRow("past the end") << 3 << 3 << QStringLiteral("000") << QStringLiteral("circle");
        QTest::newRow("negative") << -1 << 3 << QStringLiteral("000") << QStringLiteral("circle");
        QTest::newRow("empty list") << 0 << 0 << QString() << QStringLiteral("circle");
    }
    void selection() {
        QFETCH(int, selection);
        QFETCH(int, count);
        QFETCH(QString, lit);
        QFETCH(QString, symbol);
        QString seen;
        for (int i = 0; i < count; ++i) seen += mobile::isSelected(i, selection, count) ? u'1' : u'0';
        QCOMPARE(seen, lit);
        // The symbol list is cut to count, so the "empty list" row passes an empty list with
        // selection 0.
        const QStringList symbols = QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}.mid(
            0, count);
        QCOMPARE(mobile::compactSymbol(symbols, selection), symbol);
        QVariantList items;
        // MobileGlass::compactSymbol takes maps carrying a "systemImage" key and must agree with
        // mobile::compactSymbol on the same rows.
        for (const QString& s : symbols) items << QVariantMap{{QStringLiteral("systemImage"), s}};
        QCOMPARE(MobileGlass::compactSymbol(items, selection), symbol);
    }

    // sameValue compares across numeric types (int 2 equals double 2.0). An invalid QVariant
    // matches nothing, not even another invalid one.
    void segmentValues_data() {
        QTest::addColumn<QVariant>("a");
        QTest::addColumn<QVariant>("b");
        QTest::addColumn<bool>("same");
        QTest::newRow("equal texts") << QVariant(QStringLiteral("Chat")) << QVariant(QStringLiteral("Chat")) << true;
        QTest::newRow("other texts") << QVariant(QStringLiteral("Chat")) << QVariant(QStringLiteral("Media")) << false;
        QTest::newRow("equal numbers") << QVariant(2) << QVariant(2.0) << true;
        QTest::newRow("nothing bound") << QVariant() << QVariant(QStringLiteral("Chat")) << false;
        QTest::newRow("both absent") << QVariant() << QVariant() << false;
    }
    void segmentValues() {
        QFETCH(QVariant, a);
        QFETCH(QVariant, b);
        QFETCH(bool, same);
        QCOMPARE(MobileGlass::sameValue(a, b), same);
    }

    // The dot count is total, but never below 1. The label shows current plus one and the raw
    // total, so a total of 0 gives "Page 1 of 0".
    void pageDots_data() {
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("dots");
        QTest::addColumn<QString>("label");
        QTest::newRow("page 2 of 4") << 1 << 4 << 4 << QStringLiteral("Page 2 of 4");
        QTest::newRow("last of 4") << 3 << 4 << 4 << QStringLiteral("Page 4 of 4");
        QTest::newRow("one page") << 0 << 1 << 1 << QStringLiteral("Page 1 of 1");
        QTest::newRow("total 0 shows one dot") << 0 << 0 << 1 << QStringLiteral("Page 1 of 0");
        QTest::newRow("negative total") << 0 << -3 << 1 << QStringLiteral("Page 1 of -3");
        QTest::newRow("many") << 40 << 100 << 100 << QStringLiteral("Page 41 of 100");
    }
    void pageDots() {
        QFETCH(int, current);
        QFETCH(int, total);
        QFETCH(int, dots);
        QFETCH(QString, label);
        QCOMPARE(mobile::pageDotCount(total), dots);
        QCOMPARE(mobile::pageLabel(current, total), label);
    }

    // The text is rounded to whole percents with the locale's grouping (0.646 gives 65%, 12.0
    // gives 1,200% or 1.200%). The fill is fraction × 64, floored at 0 but not capped, so 1.5
    // gives 96.
    void percent_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<double>("fraction");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("fill");
        QTest::newRow("0.64") << QStringLiteral("en_US") << 0.64 << QStringLiteral("64%") << 0.64 * 64;
        QTest::newRow("0.644 whole percents")
            << QStringLiteral("en_US") << 0.644 << QStringLiteral("64%") << 0.644 * 64;
        QTest::newRow("0.646 rounds up") << QStringLiteral("en_US") << 0.646 << QStringLiteral("65%") << 0.646 * 64;
        QTest::newRow("zero") << QStringLiteral("en_US") << 0.0 << QStringLiteral("0%") << 0.0;
        QTest::newRow("full") << QStringLiteral("en_US") << 1.0 << QStringLiteral("100%") << 64.0;
        QTest::newRow("past full runs on") << QStringLiteral("en_US") << 1.5 << QStringLiteral("150%") << 96.0;
        QTest::newRow("negative: empty fill") << QStringLiteral("en_US") << -0.2 << QStringLiteral("-20%") << 0.0;
        // -0.001 rounds to zero percent and prints "0%", not "-0%".
        QTest::newRow("tiny negative is no -0") << QStringLiteral("en_US") << -0.001 << QStringLiteral("0%") << 0.0;
        // NaN prints as 0% and draws no fill.
        QTest::newRow("not a number") << QStringLiteral("en_US") << std::nan("") << QStringLiteral("0%") << 0.0;
        QTest::newRow("grouped thousands") << QStringLiteral("en_US") << 12.0 << QStringLiteral("1,200%") << 768.0;
        QTest::newRow("German grouping") << QStringLiteral("de_DE") << 12.0 << QStringLiteral("1.200%") << 768.0;
    }
    void percent() {
        QFETCH(QString, locale);
        QFETCH(double, fraction);
        QFETCH(QString, text);
        QFETCH(double, fill);
        QCOMPARE(mobile::percentText(fraction, QLocale(locale)), text);
        QCOMPARE(mobile::progressFillWidth(fraction, 64), fill);
    }

    // The name is used as given. An empty name leaves the label starting or ending with its fixed
    // words.
    void shellTexts_data() {
        QTest::addColumn<QString>("node");
        QTest::addColumn<bool>("live");
        QTest::addColumn<QString>("label");
        QTest::newRow("live") << QStringLiteral("atlas") << true << QStringLiteral("Connected to atlas");
        QTest::newRow("not live") << QStringLiteral("atlas") << false << QStringLiteral("atlas, not connected");
        QTest::newRow("empty name, live") << QString() << true << QStringLiteral("Connected to ");
        QTest::newRow("empty name, not live") << QString() << false << QStringLiteral(", not connected");
    }
    void shellTexts() {
        QFETCH(QString, node);
        QFETCH(bool, live);
        QFETCH(QString, label);
        QCOMPARE(mobile::linkPillLabel(node, live), label);
    }

    // The rows fit symbol = 0.42 × size and radius = 0.3 × size. For example, 38 × 0.42 = 15.96
    // and 38 × 0.3 = 11.4.
    void glyph_data() {
        QTest::addColumn<double>("size");
        QTest::addColumn<double>("symbol");
        QTest::addColumn<double>("radius");
        QTest::newRow("row glyph 38") << 38.0 << 15.96 << 11.4;
        QTest::newRow("zero") << 0.0 << 0.0 << 0.0;
        QTest::newRow("40") << 40.0 << 16.8 << 12.0;
    }
    void glyph() {
        QFETCH(double, size);
        QFETCH(double, symbol);
        QFETCH(double, radius);
        // qFuzzyCompare does not work against zero, so 1 is added to both sides for the "zero"
        // row.
        QVERIFY(qFuzzyCompare(1 + mobile::glyphSymbolSize(size), 1 + symbol));
        QVERIFY(qFuzzyCompare(1 + mobile::glyphCornerRadius(size), 1 + radius));
    }

    // White words on a status chip read at 4.5:1 with the chip laid on
    // white; a colour that already reads keeps its shade, a light one is
    // darkened in its own hue, never lightened.
    void statusChipFill_data() {
        // kept says the status colour already reads against white text and must come back
        // unchanged.
        QTest::addColumn<QColor>("status");
        QTest::addColumn<bool>("kept");
        QTest::newRow("green, light scheme") << mobile::systemColor(QStringLiteral("green"), false) << false;
        QTest::newRow("green, dark scheme") << mobile::systemColor(QStringLiteral("green"), true) << false;
        QTest::newRow("orange") << mobile::systemColor(QStringLiteral("orange"), false) << false;
        QTest::newRow("yellow") << mobile::systemColor(QStringLiteral("yellow"), true) << false;
        QTest::newRow("blue, light scheme") << mobile::systemColor(QStringLiteral("blue"), false) << false;
        QTest::newRow("white") << QColor(Qt::white) << false;
        QTest::newRow("deep blue reads already") << QColor(0x00, 0x30, 0xA0) << true;
        QTest::newRow("black") << QColor(Qt::black) << true;
        QTest::newRow("invalid: gray") << QColor() << false;
    }
    void statusChipFill() {
        QFETCH(QColor, status);
        QFETCH(bool, kept);
        const QColor fill = mobile::statusChipFill(status);
        // Every fill carries the same opacity, kStatusChipFillOpacity, whatever the status colour.
        QCOMPARE(fill.alphaF(), float(mobile::kStatusChipFillOpacity));
        const double a = fill.alphaF();
        // Composites the translucent fill over white per channel: a × c + (1 − a) × 1. The
        // contrast check then judges the colour actually seen.
        const QColor onWhite = QColor::fromRgbF(float(a * fill.redF() + (1 - a)), float(a * fill.greenF() + (1 - a)),
                                                float(a * fill.blueF() + (1 - a)));
        // On failure, the message shows the fill and the ratio it reached.
        QVERIFY2(contrastRatio(QColor(Qt::white), onWhite) >= 4.5,
                 qPrintable(fill.name() + QStringLiteral(": ") + QString::number(contrastRatio(Qt::white, onWhite))));
        const QColor source = status.isValid() ? status.toRgb() : QColor(0x8E, 0x8E, 0x93);
        if (kept) QCOMPARE(fill.rgb(), source.rgb());
        // Darkened only: no channel grows, and the channels keep their order.
        QVERIFY(fill.red() <= source.red() && fill.green() <= source.green() && fill.blue() <= source.blue());
        // Keeping which channel is larger than which keeps the hue, so the fill is only a darker
        // shade of the status colour.
        QCOMPARE(fill.green() >= fill.red(), source.green() >= source.red());
        QCOMPARE(fill.blue() >= fill.green(), source.blue() >= source.green());
    }

    // resultTitle and rowTitle count from zero and show one more. routeMessage shows its number as
    // given.
    void numberedTexts() {
        QCOMPARE(mobile::routeMessage(1), QStringLiteral("A faster route is available \u00B7 #1"));
        QCOMPARE(mobile::routeMessage(3), QStringLiteral("A faster route is available \u00B7 #3"));
        QCOMPARE(mobile::resultTitle(0), QStringLiteral("Result 1"));
        QCOMPARE(mobile::resultTitle(23), QStringLiteral("Result 24"));
        QCOMPARE(mobile::rowTitle(11), QStringLiteral("Row 12"));
    }
};

QTEST_GUILESS_MAIN(MobileRules)
#include "tst_mobile_rules.moc"
