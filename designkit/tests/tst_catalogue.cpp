// The catalogue's join against the fixture of the whole catalogue, the
// category titles, and the index's search.
#include "componentcatalog.h"
#include "componentindexmodel.h"

#include <QAbstractItemModelTester>
#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>

using namespace orvia;

namespace {

// One line of the fixture, in its six tab-separated columns. list is the 1-based catalogue slot
// number: filledRows() reads the slot at index list - 1 of ComponentCatalog::joinTable(), so the
// fixture's numbers must match the table's positions.
struct Row {
    int list = 0;
    QString name;
    ComponentCategory category = ComponentCategory::Foundations;
    double height = 0;
    bool dark = true;
    bool preview = false;
};

// The fixture's category column, spelled as lower-case case names. fixture() turns a name into its
// position in this list and casts that position to ComponentCategory, so this order must follow
// the enum's. categoriesInDisplayOrder() checks that the 18 categories have values 0 to 17; a
// swapped pair here would file rows under the wrong category without any error.
const QStringList kCaseNames{QStringLiteral("foundations"), QStringLiteral("theme"),    QStringLiteral("glass"),
                             QStringLiteral("surfaces"),    QStringLiteral("contrast"), QStringLiteral("buttons"),
                             QStringLiteral("controls"),    QStringLiteral("mobile"),   QStringLiteral("motion"),
                             QStringLiteral("chat"),        QStringLiteral("layout"),   QStringLiteral("feedback"),
                             QStringLiteral("data"),        QStringLiteral("charts"),   QStringLiteral("instruments"),
                             QStringLiteral("fractals"),    QStringLiteral("ambient"),  QStringLiteral("assemblies")};

// Parses the whole fixture again on each call. A bad line stops the entire test program with
// qFatal instead of failing one test function. For example, the line "3 tab X tab glass tab 180
// tab light tab yes" gives list 3, category 2, height 180, dark false and preview true.
QList<Row> fixture() {
    QFile file(QStringLiteral(CATALOGUE_FIXTURE));
    if (!file.open(QIODevice::ReadOnly)) qFatal("cannot read the catalogue fixture");
    QList<Row> rows;
    for (const QByteArray& raw : file.readAll().split('\n')) {
        // A file that ends in a newline leaves an empty last piece after the split. That piece,
        // blank lines and lines starting with # are all skipped.
        if (raw.isEmpty() || raw.startsWith('#')) continue;
        const QList<QByteArray> f = raw.split('\t');
        if (f.size() != 6) qFatal("bad fixture line: %s", raw.constData());
        Row row;
        row.list = f[0].toInt();
        row.name = QString::fromUtf8(f[1]);
        // indexOf is exact and case-sensitive, so "Glass" is not found, gives -1 and stops the
        // run.
        const int category = int(kCaseNames.indexOf(QString::fromLatin1(f[2])));
        if (category < 0) qFatal("bad category: %s", f[2].constData());
        row.category = ComponentCategory(category);
        // A height that does not parse reads as 0, with no error.
        row.height = f[3].toDouble();
        // Anything but the exact word "dark" means a light preview. In the same way, only "yes"
        // marks a preview.
        row.dark = f[4] == "dark";
        row.preview = f[5] == "yes";
        rows.append(row);
    }
    return rows;
}

// Keeps list order, so comparing these lists fails on an entry out of place as well as on a
// missing one.
QStringList names(const QList<ComponentSpec>& specs) {
    QStringList out;
    for (const ComponentSpec& s : specs) out << s.name;
    return out;
}

// The fixture rows of the slots this build fills, in join order.
QList<Row> filledRows() {
    QList<Row> kept;
    for (const Row& row : fixture()) {
        // A slot's list is a function that yields its entries. A null one is a slot this build
        // leaves empty, and that slot's rows are dropped.
        if (ComponentCatalog::joinTable()[std::size_t(row.list - 1)].list) kept.append(row);
    }
    return kept;
}

}  // namespace

class CatalogueTest : public QObject {
    Q_OBJECT

private slots:
    void fixtureIsTheWholeCatalogue() {
        const QList<Row> rows = fixture();
        // Pins the fixture's size, its first and last names and its preview count. An edited or
        // truncated fixture fails here before the other tests read it.
        QCOMPARE(rows.size(), 142);
        QCOMPARE(rows.first().name, QStringLiteral("DS"));
        QCOMPARE(rows.last().name, QStringLiteral("GlassWelcomeGate"));
        QCOMPARE(std::count_if(rows.begin(), rows.end(), [](const Row& r) { return r.preview; }), 124);
    }

    // Every filled slot gives exactly its rows of the fixture, in order; an
    // empty slot is named, not failed.
    void filledSlotsMatchTheFixture() {
        const QList<Row> rows = fixture();
        QStringList empty;
        QStringList wrong;
        for (const ComponentCatalog::Slot& slot : ComponentCatalog::joinTable()) {
            QList<Row> expected;
            for (const Row& row : rows) {
                // Rows are matched to a slot by their number, not by their place in the file.
                if (row.list == slot.number) expected.append(row);
            }
            if (!slot.list) {
                // Empty slots are only reported at the end through qInfo, so a partly filled build
                // still passes.
                empty << QStringLiteral("%1 (%2)").arg(slot.number).arg(QLatin1String(slot.area));
                continue;
            }
            const QList<ComponentSpec>& specs = slot.list();
            QStringList want;
            for (const Row& r : expected) want << r.name;
            // The names are compared as whole lists first. The per-entry check below runs only
            // when the lists are equal, which keeps expected[i] in range for every i.
            if (names(specs) != want) {
                wrong << QStringLiteral("%1: entries %2, expected %3")
                             .arg(slot.number)
                             .arg(names(specs).join(u'|'), want.join(u'|'));
                continue;
            }
            for (qsizetype i = 0; i < specs.size(); ++i) {
                const ComponentSpec& spec = specs[i];
                const Row& row = expected[i];
                // previewHeight is compared exactly with the double read from the fixture. An
                // entry's id() must also equal its name.
                if (spec.category != row.category || spec.hasPreview() != row.preview || spec.previewDark != row.dark ||
                    spec.previewHeight != row.height || spec.id() != spec.name)
                    wrong << QStringLiteral("%1: %2 (category, preview, scheme or height)")
                                 .arg(slot.number)
                                 .arg(spec.name);
            }
        }
        // Every mismatch is collected before failing, so one run lists all the wrong slots.
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));
        if (!empty.isEmpty()) qInfo("empty catalogue slots: %s", qPrintable(empty.join(QStringLiteral(", "))));
    }

    void joinIsTheFilledSlotsInOrder() {
        QStringList expected;
        for (const Row& row : filledRows()) expected << row.name;
        const QList<ComponentSpec> all = ComponentCatalog::all();
        // all() must be the filled slots' rows joined in slot order.
        QCOMPARE(names(all), expected);
        QCOMPARE(names(ComponentCatalog::all()), names(all));  // reading twice gives equal lists
        // Names must be unique across the join, because these tests tell entries apart by name.
        QCOMPARE(QSet<QString>(expected.begin(), expected.end()).size(), expected.size());
    }

    void selectionKeepsJoinOrder() {
        for (const ComponentCategory category : allComponentCategories()) {
            QStringList expected;
            for (const Row& row : filledRows()) {
                if (row.category == category) expected << row.name;
            }
            // specs(category) keeps only that category's entries, in join order, and gives an
            // empty list for a category with none.
            QCOMPARE(names(ComponentCatalog::specs(category)), expected);
        }
    }

    // What the index shows a person names no other platform, nor another
    // platform's settings panes and layout types: this kit runs on Linux.
    void textsNameNoOtherPlatform() {
        // Matches whole words, case-sensitively. The two raw strings join into one alternation.
        // captured(1) gives the word that hit, for the failure message.
        static const QRegularExpression other(
            QStringLiteral(R"(\b(Mac|macOS|OS X|iOS|iPadOS|iPhone|iPad|AppKit|UIKit|SwiftUI|Finder|Keychain|Apple|)"
                           R"(Control[- ]Cent(?:er|re)|Dynamic Type|ZStack|InsettableShape|Hashable|TextEditor)\b)"));
        QStringList found;
        for (const ComponentSpec& spec : ComponentCatalog::all()) {
            for (const QString& text : {spec.name, spec.summary, spec.code}) {
                const auto match = other.match(text);
                if (match.hasMatch()) found << spec.name + QStringLiteral(": ") + match.captured(1);
            }
        }
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QStringLiteral("; "))));
    }

    // A title parses only when it equals a category's title exactly. Wrong case, a leading space
    // and the fixture's lower-case case names are all refused.
    void categoryTitles_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("category");  // -1: no category
        QTest::newRow("Charts") << QStringLiteral("Charts") << int(ComponentCategory::Charts);
        QTest::newRow("charts") << QStringLiteral("charts") << -1;
        QTest::newRow("ampersand") << QStringLiteral("Surfaces & Reading") << int(ComponentCategory::Surfaces);
        QTest::newRow("first") << QStringLiteral("Foundations") << int(ComponentCategory::Foundations);
        QTest::newRow("last") << QStringLiteral("Assemblies & Recipes") << int(ComponentCategory::Assemblies);
        QTest::newRow("padded") << QStringLiteral(" Charts") << -1;
        QTest::newRow("case name") << QStringLiteral("glass") << -1;
        QTest::newRow("empty") << QString() << -1;
    }

    void categoryTitles() {
        QFETCH(QString, title);
        QFETCH(int, category);
        const auto parsed = componentCategoryFromTitle(title);
        // has_value must agree with the row's -1 marker before the value itself is compared.
        QCOMPARE(parsed.has_value(), category >= 0);
        if (parsed) QCOMPARE(int(*parsed), category);
    }

    void categoriesInDisplayOrder() {
        const auto& all = allComponentCategories();
        // There are 18 categories, each enum value equals its position, and every title parses
        // back to its own category.
        QCOMPARE(all.size(), std::size_t(18));
        QCOMPARE(all.front(), ComponentCategory::Foundations);
        QCOMPARE(all.back(), ComponentCategory::Assemblies);
        for (std::size_t i = 0; i < all.size(); ++i) {
            QCOMPARE(int(all[i]), int(i));
            QCOMPARE(componentCategoryFromTitle(categoryTitle(all[i])), std::optional(all[i]));
        }
    }

    void trimming_data() {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("trimmed");
        // trimmedQuery strips spaces and tabs at the ends but keeps a line break and inner spaces.
        // A query of spaces alone becomes empty.
        QTest::newRow("spaces") << QStringLiteral("  glass  ") << QStringLiteral("glass");
        QTest::newRow("tabs") << QStringLiteral("\tglass\t") << QStringLiteral("glass");
        QTest::newRow("inner space kept") << QStringLiteral(" a b ") << QStringLiteral("a b");
        QTest::newRow("line break kept") << QStringLiteral("glass\n") << QStringLiteral("glass\n");
        QTest::newRow("only spaces") << QStringLiteral("   ") << QString();
    }

    void trimming() {
        QFETCH(QString, query);
        QFETCH(QString, trimmed);
        QCOMPARE(ComponentCatalog::trimmedQuery(query), trimmed);
    }

    // The search over whatever this build holds: empty and blank give all;
    // otherwise name, else summary, else category title, ignoring case.
    void search() {
        const QList<ComponentSpec> all = ComponentCatalog::all();
        // A blank or empty query returns every entry, in join order.
        QCOMPARE(names(ComponentCatalog::search(QStringLiteral("   "))), names(all));
        QCOMPARE(names(ComponentCatalog::search(QString())), names(all));
        for (const ComponentSpec& spec : all) {
            // An upper-cased name still finds its entry, because the name match ignores case.
            QVERIFY(names(ComponentCatalog::search(spec.name.toUpper())).contains(spec.name));
            const QStringList byTitle = names(
                ComponentCatalog::search(QStringLiteral("  ") + categoryTitle(spec.category) + u'\t'));
            QVERIFY(byTitle.contains(spec.name));
        }
        // A word only in a code sample finds nothing.
        const QString codeOnly = QStringLiteral("applyAppDefaults({");
        // The string must occur in no name or summary. Otherwise a hit would not show that code
        // samples are left out of the search.
        for (const ComponentSpec& spec : all)
            QVERIFY(!spec.name.contains(codeOnly) && !spec.summary.contains(codeOnly));
        QCOMPARE(ComponentCatalog::search(codeOnly).size(), 0);
        // "  glass  " finds every entry of the two glass categories.
        const QStringList glass = names(ComponentCatalog::search(QStringLiteral("  glass  ")));
        for (const ComponentSpec& spec : all) {
            // Mobile entries are expected among the hits as well as Glass ones.
            if (spec.category == ComponentCategory::Glass || spec.category == ComponentCategory::Mobile)
                QVERIFY2(glass.contains(spec.name), qPrintable(spec.name));
        }
        // Results keep join order.
        QStringList ordered;
        for (const ComponentSpec& spec : all) {
            if (glass.contains(spec.name)) ordered << spec.name;
        }
        QCOMPARE(glass, ordered);
    }

    void indexModel() {
        ComponentIndexModel model;
        // For the rest of the test, the tester checks every signal and row count the model emits,
        // and fails through QtTest on any inconsistency.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        const int total = int(ComponentCatalog::all().size());
        QCOMPARE(model.totalCount(), total);
        QCOMPARE(model.rowCount(), total);
        // The placeholder counts the whole catalogue, and it keeps that number while a query
        // narrows the rows.
        QCOMPARE(model.placeholderText(), QStringLiteral("Search %1 components").arg(total));
        // Rows go by category, join order inside one.
        int last = -1;
        for (const ComponentSpec& spec : model.rows()) {
            // Display order goes by category value, never decreasing from one row to the next.
            QVERIFY(int(spec.category) >= last);
            last = int(spec.category);
        }
        // A query equal to a category title leaves only that category's entries.
        model.setQuery(QStringLiteral("Surfaces & Reading"));
        for (const ComponentSpec& spec : model.rows()) QCOMPARE(spec.category, ComponentCategory::Surfaces);
        QCOMPARE(model.placeholderText(), QStringLiteral("Search %1 components").arg(total));
        model.setQuery(QStringLiteral("no entry has this text"));
        QCOMPARE(model.rowCount(), 0);
        model.setQuery(QString());
        QCOMPARE(model.rowCount(), total);
    }

    // Typing narrows and widens the rows one change at a time, never by a
    // reset, and every step ends on the search's entries in display order.
    void indexModelFollowsTyping() {
        ComponentIndexModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        // The queries narrow, widen, clear, match nothing and recover, so both removals and
        // insertions take place.
        for (const char* query : {"g", "gl", "gla", "glass", "gl", "", "Chart", "no entry has this text", "tab", ""}) {
            model.setQuery(QString::fromLatin1(query));
            QList<ComponentSpec> found = ComponentCatalog::search(model.query());
            // The expected display order is the search's join order regrouped by category value.
            // stable_sort keeps join order inside each category.
            std::stable_sort(found.begin(), found.end(),
                             [](const ComponentSpec& a, const ComponentSpec& b) { return a.category < b.category; });
            QStringList expected;
            for (const ComponentSpec& spec : found) expected << spec.name;
            QStringList shown;
            for (int i = 0; i < model.rowCount(); ++i)
                shown << model.data(model.index(i), ComponentIndexModel::NameRole).toString();
            QCOMPARE(shown, expected);
        }
        // There must be no reset: every change has to arrive as row removals and insertions.
        QCOMPARE(resets.count(), 0);
        QVERIFY(removed.count() > 0);
        QVERIFY(inserted.count() > 0);
    }
};

// Runs under a QCoreApplication; nothing here needs a GUI.
QTEST_GUILESS_MAIN(CatalogueTest)
#include "tst_catalogue.moc"
