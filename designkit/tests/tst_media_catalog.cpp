// The model catalogue's text rules, consolidation and ordering, as tables of
// cases.
#include "modelcatalog.h"

#include <QTest>

using namespace orvia;
using namespace orvia::ModelCatalog;

namespace {

using Versions = QList<qint64>;

// Builds a catalogue entry with only id, display name, provider and route set, and leaves every
// other field at its default. The route defaults to "direct", so a case that needs an absent route
// must pass std::nullopt explicitly, as the routes and consolidation tables do with none.
CatalogEntry entry(const QString& id, std::optional<QString> name, const QString& provider = QStringLiteral("Acme"),
                   std::optional<QString> route = QStringLiteral("direct")) {
    CatalogEntry e;
    e.id = id;
    e.displayName = std::move(name);
    e.provider = provider;
    e.route = std::move(route);
    return e;
}

// One model as one line: id | name | family | version | routes | detail.
QString describe(const PickerModel& m) {
    // Flattens a model into the line format above so that a whole consolidation result compares as
    // a string list. An empty version joins to an empty field, which is why expected lines read
    // like "x | X | X |  | ...". A model without details ends in " | ".
    QStringList version;
    for (qint64 v : m.version) version << QString::number(v);
    QStringList routes;
    for (const PickerRoute& r : m.routes) routes << r.label + u'=' + r.id;
    return QStringList{m.id, m.name, m.family, version.join(u'.'), routes.join(u','), m.detailLine()}.join(
        QStringLiteral(" | "));
}

// Keeps the models in the order consolidate returned them, so each consolidation row also checks
// ordering.
QStringList describeAll(const QList<PickerModel>& models) {
    QStringList out;
    for (const PickerModel& m : models) out << describe(m);
    return out;
}

// Picker model for the ordering cases: the name is the id, and the only route is a "Direct" route
// whose id is the model id. Version and release date go in as given, with no parsing.
PickerModel model(const QString& id, const QString& family, Versions version,
                  std::optional<QDateTime> released = std::nullopt, const QString& provider = QStringLiteral("Acme")) {
    PickerModel m;
    m.id = id;
    m.name = id;
    m.provider = provider;
    m.family = family;
    m.version = std::move(version);
    m.released = std::move(released);
    m.routes = {{id, QStringLiteral("Direct")}};
    return m;
}

// Noon UTC on day d of January 2025, so d must be a valid day of that month. The newer table uses
// 0 for no date, and its own lambda turns that into nullopt before this is called.
QDateTime day(int d) { return QDateTime(QDate(2025, 1, d), QTime(12, 0), Qt::UTC); }

}  // namespace

// Registers std::optional<QString> with the meta-type system, which QTest::addColumn and QFETCH
// need in order to carry it through the data tables.
Q_DECLARE_METATYPE(std::optional<QString>)

class MediaCatalog : public QObject {
    Q_OBJECT

private slots:
    // Expected cleanName results. A trailing "(Vertex)" is removed only when it comes last, then a
    // trailing alias marker: "X (alias) (Vertex)" loses both, while "X (Vertex) (alias)" loses
    // only the alias. An absent or blank name falls back to prettyName of the id.
    void names_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<std::optional<QString>>("displayName");
        QTest::addColumn<QString>("clean");

        // An absent name, as distinct from a present but blank one; both reach the id fallback in
        // these rows.
        const std::optional<QString> none;
        QTest::newRow("alias then Vertex: both go") << "x" << std::optional<QString>("X (alias) (Vertex)") << "X";
        QTest::newRow("Vertex then alias: Vertex stays")
            << "x" << std::optional<QString>("X (Vertex) (alias)") << "X (Vertex)";
        QTest::newRow("legacy alias") << "x" << std::optional<QString>("X (legacy alias)") << "X";
        QTest::newRow("spaces only: from the id")
            << "p/vertex-some_model-4-5" << std::optional<QString>("   ") << "Some Model 4 5";
        QTest::newRow("absent: from the id") << "acme-large-2" << none << "Acme Large 2";
        QTest::newRow("spaces and tabs trimmed") << "x" << std::optional<QString>(" \tFoo \t") << "Foo";
        QTest::newRow("line breaks are not trimmed") << "x" << std::optional<QString>("\nFoo") << "\nFoo";
        // Trimming happens before the suffix is cut: "Foo  (alias)" loses one space together with
        // the suffix and keeps the other, giving "Foo ".
        QTest::newRow("nothing trimmed after the suffix") << "x" << std::optional<QString>("Foo  (alias)") << "Foo ";
    }
    void names() {
        QFETCH(QString, id);
        QFETCH(std::optional<QString>, displayName);
        QFETCH(QString, clean);
        // The entry carries the default provider and route, so only the id and the name vary
        // between rows.
        QCOMPARE(cleanName(entry(id, displayName)), clean);
    }

    // Expected prettyName results, which pin down the rules. Only the text after the last slash
    // counts, and a leading "vertex-" is dropped. Dashes and underscores split pieces, and empty
    // pieces vanish. A piece longer than three characters gets an upper-case first letter, while
    // shorter ones stay as they are: "abc" stays, "abcd" becomes "Abcd".
    void prettyNames_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("pretty");
        QTest::newRow("path and vertex prefix") << "p/vertex-some_model-4-5"
                                                << "Some Model 4 5";
        QTest::newRow("short pieces keep their case") << "abc-xyz-abcd"
                                                      << "abc xyz Abcd";
        // A leading digit has no upper case, so "4turbo" is unchanged even though it is long
        // enough to be capitalised.
        QTest::newRow("digit first unchanged") << "4turbo-large"
                                               << "4turbo Large";
        QTest::newRow("empty pieces dropped") << "--a__b--"
                                              << "a b";
        // Nothing but separators leaves no pieces, so the result is an empty string.
        QTest::newRow("only separators") << "-_-"
                                         << "";
        QTest::newRow("last slash only") << "a/b/c-long"
                                         << "c Long";
        QTest::newRow("accented letter") << "élan-mini-x"
                                         << "Élan Mini x";
        QTest::newRow("vertex only at the start") << "my-vertex-name"
                                                  << "my Vertex Name";
        QTest::newRow("combining mark counts as one character") << "e\u0301te"
                                                                << "e\u0301te";
    }
    void prettyNames() {
        QFETCH(QString, id);
        QFETCH(QString, pretty);
        QCOMPARE(prettyName(id), pretty);
    }

    // Expected normalizedKey results: lower case, with spaces, dashes, underscores, dots, slashes
    // and parentheses removed. The consolidation table expects "Foo-Bar" and "foo bar" to group
    // together in the same way.
    void normalizedKeys_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("key");
        QTest::newRow("dash") << "Foo-Bar"
                              << "foobar";
        QTest::newRow("space") << "foo bar"
                               << "foobar";
        QTest::newRow("every separator") << "A.B/(C)_D -E"
                                         << "abcde";
        // Only the listed separators are removed; "+" and ":" stay, so "a+b" and "ab" get
        // different keys.
        QTest::newRow("other punctuation kept") << "a+b:c"
                                                << "a+b:c";
        QTest::newRow("only separators") << " -_./()"
                                         << "";
    }
    void normalizedKeys() {
        QFETCH(QString, text);
        QFETCH(QString, key);
        QCOMPARE(normalizedKey(text), key);
    }

    // Expected familyAndVersion splits. The first number becomes the version and is removed from
    // the family, and dashes count as word breaks. A number glued to trailing letters, as in "4o",
    // is left alone, while one that follows letters, as in "r2", is split off. Runs of spaces
    // collapse in the family.
    void familyAndVersions_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("family");
        QTest::addColumn<Versions>("version");
        QTest::newRow("Foo Bar 4.5") << "Foo Bar 4.5"
                                     << "Foo Bar" << Versions{4, 5};
        QTest::newRow("Foo-3.5-Baz") << "Foo-3.5-Baz"
                                     << "Foo Baz" << Versions{3, 5};
        QTest::newRow("Foo r2") << "Foo r2"
                                << "Foo r" << Versions{2};
        QTest::newRow("Foo 4o") << "Foo 4o"
                                << "Foo 4o" << Versions{};
        // Only the first number is taken: "Foo 2 Bar 3" gives version [2] and keeps "3" in the
        // family.
        QTest::newRow("first match only") << "Foo 2 Bar 3"
                                          << "Foo Bar 3" << Versions{2};
        QTest::newRow("rest must start with a number") << "Foo v.2"
                                                       << "Foo v.2" << Versions{};
        // "4..5" is removed as a whole and its empty piece is skipped, giving [4, 5], just as the
        // versions table skips empty pieces.
        QTest::newRow("dots only after a digit") << "Foo 4..5"
                                                 << "Foo" << Versions{4, 5};
        QTest::newRow("no words") << ""
                                  << "" << Versions{};
        QTest::newRow("extra spaces collapse") << "  Foo   Bar  "
                                               << "Foo Bar" << Versions{};
    }
    void familyAndVersions() {
        QFETCH(QString, name);
        QFETCH(QString, family);
        QFETCH(Versions, version);
        const FamilyAndVersion result = familyAndVersion(name);
        QCOMPARE(result.family, family);
        QCOMPARE(result.version, version);
    }

    // Expected parseVersion results. The text splits on dots, and each piece that reads as a
    // signed 64-bit integer is kept, in order. Words, empty pieces, a lone sign and out-of-range
    // numbers are dropped rather than clamped.
    void versions_data() {
        QTest::addColumn<QString>("dotted");
        QTest::addColumn<Versions>("numbers");
        QTest::newRow("4.5") << "4.5" << Versions{4, 5};
        QTest::newRow("skips words") << "2024.x.1" << Versions{2024, 1};
        QTest::newRow("signs") << "+3.-2" << Versions{3, -2};
        QTest::newRow("empty pieces") << "..1.." << Versions{1};
        QTest::newRow("no integer") << "latest" << Versions{};
        // Twenty digits exceed qint64's maximum of about 9.2e18, so that piece is skipped and only
        // 7 remains.
        QTest::newRow("beyond 64 bits skipped") << "99999999999999999999.7" << Versions{7};
        QTest::newRow("sign alone skipped") << "-.4" << Versions{4};
    }
    void versions() {
        QFETCH(QString, dotted);
        QFETCH(Versions, numbers);
        QCOMPARE(parseVersion(dotted), numbers);
    }

    // Expected isSnapshot, routeRank and routeLabel for each entry. Rank 0 is Vertex, recognised
    // by a "vertex-" id, a "(Vertex)" name, or a "vertex-maas" route in any case when the id has a
    // slash. Rank 2 is a snapshot: an id ending in "-" or "@" plus eight or four digits or a
    // dashed date. Rank 1 covers everything else.
    void routes_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<std::optional<QString>>("displayName");
        QTest::addColumn<std::optional<QString>>("route");
        QTest::addColumn<bool>("snapshot");
        QTest::addColumn<int>("rank");
        QTest::addColumn<QString>("label");

        const std::optional<QString> none;
        const auto text = [](const char* t) { return std::optional<QString>(QString::fromUtf8(t)); };
        QTest::newRow("vertex id") << "vertex-x" << none << text("direct") << false << 0 << "Vertex";
        QTest::newRow("vertex name") << "x" << text("X (Vertex)") << none << false << 0 << "Vertex";
        QTest::newRow("vertex-maas with a path, any case")
            << "acme/x" << none << text("Vertex-MAAS") << false << 0 << "Vertex";
        // Without a slash in the id, the same route is just another gateway, labelled with the
        // route text as given.
        QTest::newRow("vertex-maas without a path")
            << "x" << none << text("vertex-maas") << false << 1 << "Gateway (vertex-maas)";
        // Vertex wins over snapshot: the id still counts as a snapshot, but the rank and label
        // stay those of Vertex.
        QTest::newRow("vertex snapshot is Vertex") << "vertex-x-20250929" << none << none << true << 0 << "Vertex";
        QTest::newRow("dash eight digits") << "x-20250929" << none << none << true << 2 << "Snapshot 20250929";
        QTest::newRow("at eight digits") << "x@20250929" << none << none << true << 2 << "Snapshot 20250929";
        QTest::newRow("four digits") << "x-0613" << none << none << true << 2 << "Snapshot 0613";
        QTest::newRow("dashed date keeps the date")
            << "x-2025-09-29" << none << none << true << 2 << "Snapshot 2025-09-29";
        QTest::newRow("three digits is no snapshot") << "x-061" << none << none << false << 1 << "Direct";
        QTest::newRow("digits not at the end") << "x-20250929b" << none << none << false << 1 << "Direct";
        QTest::newRow("no separator") << "x20250929" << none << none << false << 1 << "Direct";
        // A trailing line break means the digits no longer end the id, so it is not a snapshot.
        QTest::newRow("date before a line break") << "x-0613\n" << none << none << false << 1 << "Direct";
        // An empty route, "google-genai" and an absent route all get the label "Direct". The next
        // row shows that the match is case-sensitive, because "Direct" with a capital becomes a
        // gateway.
        QTest::newRow("empty route") << "x" << none << text("") << false << 1 << "Direct";
        QTest::newRow("google-genai") << "x" << none << text("google-genai") << false << 1 << "Direct";
        QTest::newRow("route compared exactly") << "x" << none << text("Direct") << false << 1 << "Gateway (Direct)";
        QTest::newRow("another gateway") << "x" << none << text("relay") << false << 1 << "Gateway (relay)";
    }
    void routes() {
        QFETCH(QString, id);
        QFETCH(std::optional<QString>, displayName);
        QFETCH(std::optional<QString>, route);
        QFETCH(bool, snapshot);
        QFETCH(int, rank);
        QFETCH(QString, label);
        const CatalogEntry e = entry(id, displayName, QStringLiteral("Acme"), route);
        // isSnapshot looks at the id alone, while rank and label take the whole entry, name and
        // route included.
        QCOMPARE(isSnapshot(id), snapshot);
        QCOMPARE(routeRank(e), rank);
        QCOMPARE(routeLabel(e), label);
    }

    // Expected consolidate output, one described line per model. Listings that share a provider
    // and a name key merge into one model. Its routes are ordered by rank, with listing order kept
    // within a rank, and the first route's id becomes the model id. Models appear in the order of
    // their first listing.
    void consolidation_data() {
        QTest::addColumn<QList<CatalogEntry>>("entries");
        QTest::addColumn<QStringList>("models");

        const std::optional<QString> none;
        const auto text = [](const char* t) { return std::optional<QString>(QString::fromUtf8(t)); };

        QTest::newRow("empty listing") << QList<CatalogEntry>{} << QStringList{};
        // The Vertex listing comes second but takes the lead: its id names the model, and its
        // name, once cleaned, is "X".
        QTest::newRow("vertex listing is the default route")
            << QList<CatalogEntry>{entry("x", text("X")), entry("vertex-x", text("X (Vertex)"))}
            << QStringList{"vertex-x | X | X |  | Vertex=vertex-x,Direct=x | "};
        QTest::newRow("snapshot after the plain listing")
            << QList<CatalogEntry>{entry("m-20250929", text("M")), entry("m", text("M"))}
            << QStringList{"m | M | M |  | Direct=m,Snapshot 20250929=m-20250929 | "};
        QTest::newRow("two gateways") << QList<CatalogEntry>{entry("m1", text("M"), "Acme", text("a")),
                                                             entry("m2", text("M"), "Acme", text("b"))}
                                      << QStringList{"m1 | M | M |  | Gateway (a)=m1,Gateway (b)=m2 | "};
        // Both absent routes get the label "Direct", so the equal labels are told apart by
        // appending " · " and the route id.
        QTest::newRow("equal labels get their ids")
            << QList<CatalogEntry>{entry("m1", text("M"), "Acme", none), entry("m2", text("M"), "Acme", none)}
            << QStringList{QString::fromUtf8("m1 | M | M |  | Direct \u00B7 m1=m1,Direct \u00B7 m2=m2 | ")};
        // Different providers never merge, even with identical names. "Foo 2" also shows the
        // name-derived family "Foo" and version 2.
        QTest::newRow("same name, two providers")
            << QList<CatalogEntry>{entry("a", text("Foo 2"), "Acme"), entry("b", text("Foo 2"), "Zeta")}
            << QStringList{"a | Foo 2 | Foo | 2 | Direct=a | ", "b | Foo 2 | Foo | 2 | Direct=b | "};
        QTest::newRow("provider case and separators group")
            << QList<CatalogEntry>{entry("a", text("Foo-Bar"), "Acme", none),
                                   entry("b", text("foo bar"), "ACME", text("relay"))}
            << QStringList{"a | Foo-Bar | Foo Bar |  | Direct=a,Gateway (relay)=b | "};
        // Two listings with the same id yield one route, not two.
        QTest::newRow("repeated id adds one route") << QList<CatalogEntry>{entry("a", text("A")), entry("a", text("A"))}
                                                    << QStringList{"a | A | A |  | Direct=a | "};
        // b-0613 joins b as a snapshot route even though a was listed in between, and b stays
        // first because its group was listed first.
        QTest::newRow("groups in order of first listing")
            << QList<CatalogEntry>{entry("b", text("B")), entry("a", text("A")), entry("b-0613", text("B"))}
            << QStringList{"b | B | B |  | Direct=b,Snapshot 0613=b-0613 | ", "a | A | A |  | Direct=a | "};

        // A stated version replaces the one the name implies. "latest" parses to no integers, so
        // the version is empty, while the family still comes from the name as "Foo".
        CatalogEntry stated = entry("f", text("Foo 4.5"));
        stated.version = QStringLiteral("latest");
        QTest::newRow("stated version without integers stays empty")
            << QList<CatalogEntry>{stated} << QStringList{"f | Foo 4.5 | Foo |  | Direct=f | "};

        // The plain listing comes first, so its family "First" and its name-derived version 2 win
        // over the Vertex listing's "Second" and "9", even though the Vertex id still leads the
        // routes.
        CatalogEntry first = entry("a", text("Line 2"));
        first.family = QStringLiteral("First");
        CatalogEntry vertex = entry("vertex-a", text("Line 2 (Vertex)"));
        vertex.family = QStringLiteral("Second");
        vertex.version = QStringLiteral("9");
        QTest::newRow("metadata from the first listing in listing order")
            << QList<CatalogEntry>{first, vertex}
            << QStringList{"vertex-a | Line 2 | First | 2 | Vertex=vertex-a,Direct=a | "};

        // The primary Vertex listing has an input price but no output price and no context window.
        // The window "1M" is taken from the other listing but its prices are not, and one price
        // alone prints nothing, as the detail-line table shows, so the line is just "1M".
        CatalogEntry primary = entry("vertex-c", text("C (Vertex)"));
        primary.inputPerMillion = 3;
        CatalogEntry other = entry("c", text("C"));
        other.contextWindow = QStringLiteral("1M");
        other.inputPerMillion = 1;
        other.outputPerMillion = 2;
        QTest::newRow("context window falls back, prices do not")
            << QList<CatalogEntry>{primary, other}
            << QStringList{"vertex-c | C | C |  | Vertex=vertex-c,Direct=c | 1M"};
    }
    void consolidation() {
        QFETCH(QList<CatalogEntry>, entries);
        QFETCH(QStringList, models);
        // The whole described list is compared at once, so both the content and the order of the
        // models must match.
        QCOMPARE(describeAll(consolidate(entries)), models);
    }

    // Expected detailLine text. The context window and the price pair are joined with " · ". A
    // pair needs both prices, prints each in dollars with two decimals, and becomes "free" when
    // both are zero. An empty window, an unset price, or no data at all gives an empty line.
    void detailLines_data() {
        QTest::addColumn<std::optional<QString>>("contextWindow");
        QTest::addColumn<double>("input");
        QTest::addColumn<double>("output");
        QTest::addColumn<int>("prices");  // 0 none, 1 input only, 2 both
        QTest::addColumn<QString>("line");
        const std::optional<QString> none;
        const std::optional<QString> million(QStringLiteral("1M"));
        QTest::newRow("both parts") << million << 3.0 << 15.0 << 2 << QString::fromUtf8("1M \u00B7 $3.00 / $15.00");
        QTest::newRow("free") << none << 0.0 << 0.0 << 2 << "free";
        QTest::newRow("one price missing") << none << 0.0 << 0.0 << 1 << "";
        QTest::newRow("empty context window") << std::optional<QString>(QString()) << 0.0 << 0.0 << 0 << "";
        QTest::newRow("nothing") << none << 0.0 << 0.0 << 0 << "";
        // Input -1 and output 1 are not both zero, so there is no "free", and no price pair is
        // printed either, leaving the window alone.
        QTest::newRow("sum zero, not both zero") << million << -1.0 << 1.0 << 2 << "1M";
        // 0.129 rounds up to 0.13 in the two-decimal format.
        QTest::newRow("rounding to two places") << none << 0.129 << 0.0 << 2 << "$0.13 / $0.00";
    }
    void detailLines() {
        QFETCH(std::optional<QString>, contextWindow);
        QFETCH(double, input);
        QFETCH(double, output);
        QFETCH(int, prices);
        QFETCH(QString, line);
        PickerModel m;
        m.contextWindow = contextWindow;
        // Prices below the given count stay unset rather than zero, which is what separates "one
        // price missing" from "free".
        if (prices >= 1) m.inputPerMillion = input;
        if (prices >= 2) m.outputPerMillion = output;
        QCOMPARE(m.detailLine(), line);
    }

    // Expected isNewer in both directions. Versions compare element by element, and when one is a
    // prefix of the other, the longer one is newer. Only equal versions look at release dates: the
    // later date wins, and no date counts as oldest. Full equality is newer in neither direction.
    void newer_data() {
        QTest::addColumn<Versions>("versionA");
        QTest::addColumn<int>("dayA");  // 0: no date
        QTest::addColumn<Versions>("versionB");
        QTest::addColumn<int>("dayB");
        QTest::addColumn<bool>("aIsNewer");
        QTest::addColumn<bool>("bIsNewer");
        QTest::newRow("longer version is newer") << Versions{4, 5} << 0 << Versions{4, 5, 1} << 0 << false << true;
        QTest::newRow("first element decides") << Versions{5} << 0 << Versions{4, 6} << 0 << true << false;
        QTest::newRow("version beats date") << Versions{4} << 9 << Versions{4, 6} << 1 << false << true;
        QTest::newRow("equal versions: later date") << Versions{4} << 2 << Versions{4} << 3 << false << true;
        QTest::newRow("equal versions: no date is oldest") << Versions{4} << 0 << Versions{4} << 1 << false << true;
        QTest::newRow("equal versions, no dates") << Versions{4} << 0 << Versions{4} << 0 << false << false;
        QTest::newRow("equal everything") << Versions{} << 5 << Versions{} << 5 << false << false;
    }
    void newer() {
        QFETCH(Versions, versionA);
        QFETCH(int, dayA);
        QFETCH(Versions, versionB);
        QFETCH(int, dayB);
        QFETCH(bool, aIsNewer);
        QFETCH(bool, bIsNewer);
        // Day 0 means no release date; any other day goes through day() to a noon UTC time.
        const auto date = [](int d) { return d ? std::optional<QDateTime>(day(d)) : std::nullopt; };
        const PickerModel a = model("a", "F", versionA, date(dayA));
        const PickerModel b = model("b", "F", versionB, date(dayB));
        // Both directions are checked, so ties, which are false both ways, are caught as well as
        // the winner.
        QCOMPARE(isNewer(a, b), aIsNewer);
        QCOMPARE(isNewer(b, a), bIsNewer);
    }

    void newest() {
        // One family of three dated models and one undated, under two
        // spellings of the provider and family; another family apart.
        const QList<PickerModel> models{
            model("old", "Line", {}, day(1)), model("mid", "line", {}, day(2), QStringLiteral("ACME")),
            model("new", "Line", {}, day(3)), model("undated", "Line", {}),
            model("other-old", "Other", {1}), model("other-new", "Other", {2}),
        };
        // With two per line, "old" is the one dropped from the three dated models, so "mid" counts
        // in the same line despite "ACME" and "line". "undated", with neither a version nor a
        // date, stays at both limits, while the Other line keeps its newest two and then its
        // newest one.
        QCOMPARE(newestIDs(models, 2), (QSet<QString>{"new", "mid", "undated", "other-old", "other-new"}));
        QCOMPARE(newestIDs(models, 1), (QSet<QString>{"new", "undated", "other-new"}));
        // No models give an empty set.
        QCOMPARE(newestIDs({}, 2), QSet<QString>{});
    }

    void modelRoutes() {
        // Route id "b" appears twice with different labels. labelForRoute gives the first label,
        // and an unknown id gives nullopt, not an empty string.
        PickerModel m = model("a", "F", {});
        m.routes.append({QStringLiteral("b"), QStringLiteral("Gateway (x)")});
        m.routes.append({QStringLiteral("b"), QStringLiteral("second")});
        QVERIFY(m.hasRoute("b"));
        QVERIFY(!m.hasRoute("c"));
        QCOMPARE(m.labelForRoute("b"), std::optional<QString>("Gateway (x)"));
        QCOMPARE(m.labelForRoute("c"), std::optional<QString>());
    }
};

// Runs the tests without a GUI application; the moc include supplies the meta-object code for a
// Q_OBJECT class declared in this .cpp file.
QTEST_GUILESS_MAIN(MediaCatalog)
#include "tst_media_catalog.moc"
