// The model picker sheet's lists: filtering, sections, order, notice and
// footer, and the catalogue's sample through them.
#include "modelpickerlist.h"
#include "modelpickerprefs.h"
#include "modelpickersample.h"
#include "mediaspecs.h"
#include "userdefaults.h"

#include <QAbstractItemModelTester>
#include <QTemporaryDir>
#include <QTest>

using namespace orvia;

namespace {

// Picker model whose name is its id and whose first route is "Direct" under that id; each extra
// route id gets a "Gateway (id)" label. Day 0 leaves the release date unset, and any other day
// gives midnight UTC on that January 2025 day.
PickerModel model(const QString& id, const QString& provider, const QString& family, QList<qint64> version, int day = 0,
                  QStringList otherRoutes = {}) {
    PickerModel m;
    m.id = id;
    m.name = id;
    m.provider = provider;
    m.family = family;
    m.version = std::move(version);
    if (day) m.released = QDateTime(QDate(2025, 1, day), QTime(0, 0), Qt::UTC);
    m.routes = {{id, QStringLiteral("Direct")}};
    for (const QString& r : otherRoutes) m.routes.append({r, QStringLiteral("Gateway (") + r + u')'});
    return m;
}

// Acme: line A in three versions, line B once; Zeta: one model with two
// routes, one older.
QList<PickerModel> fixture() {
    // Tests reach into this list by index (0 is a4, 3 is b1, 5 is z1), so the order is part of the
    // fixture. With no dates, versions alone rank each line, which makes a4 and z0 the oldest.
    return {
        model("a4", "Acme", "A", {4}),
        model("a46", "Acme", "A", {4, 6}),
        model("a5", "Acme", "A", {5}),
        model("b1", "Acme", "B", {1}),
        model("z2", "Zeta", "Z", {2}, 0, {"relay/z2"}),
        model("z1", "Zeta", "Z", {1}),
        model("z0", "Zeta", "Z", {0}),
    };
}

// Each row as "<section title>: <name>" plus " *" when it is the selection.
QStringList rows(const ModelPickerList& list) {
    // Reads three roles per row, so a difference in section, name or selection mark shows up in a
    // single string comparison.
    QStringList out;
    for (int i = 0; i < list.rowCount(); ++i) {
        const QModelIndex at = list.index(i);
        out << list.data(at, ModelPickerList::SectionTitleRole).toString() + QStringLiteral(": ") +
                   list.data(at, ModelPickerList::NameRole).toString() +
                   (list.data(at, ModelPickerList::SelectedRole).toBool() ? QStringLiteral(" *") : QString());
    }
    return out;
}

// Returns -1 when the id is not listed; callers pass the result straight to index().
int rowOf(const ModelPickerList& list, const QString& id) {
    for (int i = 0; i < list.rowCount(); ++i) {
        if (list.data(list.index(i), ModelPickerList::ModelIdRole).toString() == id) return i;
    }
    return -1;
}

}  // namespace

// Each test gets a fresh store, preferences and list from init() and loses them in cleanup().
// m_dir lives as long as the test object, so the same storage file is reused between tests.
class MediaPicker : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    UserDefaults* m_store = nullptr;
    ModelPickerPrefs* m_prefs = nullptr;
    ModelPickerList* m_list = nullptr;
    QAbstractItemModelTester* m_tester = nullptr;

    // Every test builds its listing this way: preferences first, then the models.
    void setUpList(const QList<PickerModel>& models) {
        m_list->setPrefs(m_prefs);
        m_list->setModels(models);
    }

private slots:
    // The storage file persists across test functions in m_dir, so every key is removed to start
    // each test with empty preferences. The tester checks the list's model signals and data for
    // consistency and fails the running test through QtTest.
    void init() {
        m_store = new UserDefaults(this);
        m_store->setStorageFile(m_dir.filePath(QStringLiteral("picker.json")));
        for (const QString& k : m_store->keys()) m_store->remove(k);
        m_prefs = new ModelPickerPrefs(QStringLiteral("picker"), *m_store, this);
        m_list = new ModelPickerList(this);
        m_tester = new QAbstractItemModelTester(m_list, QAbstractItemModelTester::FailureReportingMode::QtTest, this);
    }
    // The tester goes before the list it watches, and the store goes last, since the preferences
    // were built over it.
    void cleanup() {
        delete m_tester;
        delete m_list;
        delete m_prefs;
        delete m_store;
    }

    // With no models, the notice and footer still show their fixed texts, and no providers are
    // offered.
    void emptyListing() {
        setUpList({});
        QCOMPARE(m_list->rowCount(), 0);
        QCOMPARE(m_list->providers(), QStringList{});
        QCOMPARE(m_list->notice(), QStringLiteral("No models to show."));
        QCOMPARE(m_list->footer(), QStringLiteral("Only the newest two of each model line are listed."));
    }

    // Under the default limit of two per line, a4 and z0 drop out, which olderCount and the footer
    // report. Turning on show-older through the preferences changes the list with no further call,
    // and the count returns to zero.
    void defaultListing() {
        setUpList(fixture());
        QCOMPARE(m_list->providers(), (QStringList{"Acme", "Zeta"}));
        // [5] before [4, 6]; the oldest of each line is left out.
        QCOMPARE(rows(*m_list), (QStringList{"Acme: a5", "Acme: a46", "Acme: b1", "Zeta: z2", "Zeta: z1"}));
        QCOMPARE(m_list->olderCount(), 2);
        QCOMPARE(m_list->footer(),
                 QString::fromUtf8("Only the newest two of each model line are listed \u2014 2 older hidden."));
        QCOMPARE(m_list->notice(), QString());
        m_prefs->setShowOlder(true);
        QCOMPARE(m_list->footer(), QStringLiteral("Every version is listed."));
        QCOMPARE(m_list->olderCount(), 0);
        QCOMPARE(rows(*m_list),
                 (QStringList{"Acme: a5", "Acme: a46", "Acme: a4", "Acme: b1", "Zeta: z2", "Zeta: z1", "Zeta: z0"}));
    }

    // The query against what is listed and the notice.
    void queries_data() {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<QString>("notice");
        // b1 is pinned, z1 hidden (and shown: hidden wins).
        const QStringList defaults{"Pinned: b1", "Acme: a5", "Acme: a46", "Zeta: z2"};
        // Any non-empty query, even a blank one, drops the Pinned section, so b1 goes back to its
        // provider.
        const QStringList withoutPinned{"Acme: a5", "Acme: a46", "Acme: b1", "Zeta: z2"};
        QTest::newRow("no query") << "" << defaults << "";
        QTest::newRow("spaces drop Pinned") << "   " << withoutPinned << "";
        // Separator characters reduce to an empty key, so the result matches the default listing
        // minus Pinned.
        QTest::newRow("separators are no search") << " -_./() " << withoutPinned << "";
        // A real search reaches past the limits: the older z0 and the hidden z1 both match.
        QTest::newRow("finds an older and a hidden model")
            << "z" << QStringList{"Zeta: z2", "Zeta: z1", "Zeta: z0"} << "";
        // Route ids are searched too, ignoring case, so "RELAY" finds z2 through relay/z2.
        QTest::newRow("finds through a route id") << "RELAY" << QStringList{"Zeta: z2"} << "";
        // The needle normalises to "a4", which a46 and a4 contain and a5 and b1 do not.
        QTest::newRow("normalised needle") << " A-4 " << QStringList{"Acme: a46", "Acme: a4"} << "";
        // The notice quotes the query as typed, spaces included, between curly quotes.
        QTest::newRow("nothing matches quotes the query")
            << " nope " << QStringList{} << QString::fromUtf8("Nothing matches \u201C nope \u201D.");
    }
    void queries() {
        QFETCH(QString, query);
        QFETCH(QStringList, listed);
        QFETCH(QString, notice);
        setUpList(fixture());
        // togglePin takes the model itself; fixture() builds a fresh list, so index 3 is b1 again.
        m_prefs->togglePin(fixture().at(3));  // b1
        m_prefs->insertHidden(QStringLiteral("z1"));
        m_prefs->insertShown(QStringLiteral("z1"));
        m_list->setQuery(query);
        QCOMPARE(rows(*m_list), listed);
        QCOMPARE(m_list->notice(), notice);
        m_list->setQuery(QString());
        // After the query is cleared, the older z0 is hidden again.
        QVERIFY(!rows(*m_list).contains(QStringLiteral("Zeta: z0")));
    }

    // A blank query over no models gives the no-match notice, not the "No models to show." seen in
    // emptyListing.
    void spacesWithNothingListed() {
        setUpList({});
        m_list->setQuery(QStringLiteral("  "));
        QCOMPARE(m_list->notice(), QString::fromUtf8("Nothing matches \u201C  \u201D."));
    }

    // Pins are listed ahead of the sections in the order they were toggled, and a pinned model is
    // not repeated in its provider's section. a4 is pinned although it is older, which is the only
    // way it appears.
    void pinnedAndHidden() {
        setUpList(fixture());
        const QList<PickerModel> models = fixture();
        m_prefs->togglePin(models.at(5));  // z1, listed
        m_prefs->togglePin(models.at(0));  // a4, older: listed in Pinned only
        QCOMPARE(rows(*m_list),
                 (QStringList{"Pinned: z1", "Pinned: a4", "Acme: a5", "Acme: a46", "Acme: b1", "Zeta: z2"}));
        // Pinned but hidden: in no section and not counted.
        m_prefs->insertHidden(QStringLiteral("z1"));
        QCOMPARE(rows(*m_list), (QStringList{"Pinned: a4", "Acme: a5", "Acme: a46", "Acme: b1", "Zeta: z2"}));
        QCOMPARE(m_list->olderCount(), 1);  // z0 only
        // ... unless it is the selection: then in "Pinned", with the mark.
        m_list->setSelectedId(QStringLiteral("z1"));
        QCOMPARE(rows(*m_list),
                 (QStringList{"Pinned: z1 *", "Pinned: a4", "Acme: a5", "Acme: a46", "Acme: b1", "Zeta: z2"}));
        // A chip keeps only its provider's pins.
        m_list->tapProvider(QStringLiteral("Acme"));
        QCOMPARE(rows(*m_list), (QStringList{"Pinned: a4", "Acme: a5", "Acme: a46", "Acme: b1"}));
        // Tapping the active chip again clears the filter, and so does tapAll after another chip
        // was chosen.
        m_list->tapProvider(QStringLiteral("Acme"));
        QVERIFY(!m_list->provider().isValid());
        m_list->tapProvider(QStringLiteral("Zeta"));
        m_list->tapAll();
        QVERIFY(!m_list->provider().isValid());
    }

    // Hiding a5 does not remove it while it is the selection: it keeps its place at the top of
    // Acme, with the mark.
    void hiddenSelectionKeepsItsMark() {
        setUpList(fixture());
        m_prefs->insertHidden(QStringLiteral("a5"));
        m_list->setSelectedId(QStringLiteral("a5"));
        QCOMPARE(rows(*m_list), (QStringList{"Acme: a5 *", "Acme: a46", "Acme: b1", "Zeta: z2", "Zeta: z1"}));
        // Through another route of the model too.
        m_list->setSelectedId(QStringLiteral("relay/z2"));
        QVERIFY(rows(*m_list).contains(QStringLiteral("Zeta: z2 *")));
        // An id that no model has marks no row.
        m_list->setSelectedId(QStringLiteral("gone"));
        QVERIFY(!rows(*m_list).join(u',').contains(u'*'));
    }

    // Expected order in edit mode: newest first within a line, and a later date before no date
    // when versions tie. Families sort by case-insensitive name, and providers keep their listing
    // order.
    void ordering_data() {
        QTest::addColumn<QList<PickerModel>>("models");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("longer version first")
            << QList<PickerModel>{model("a4", "P", "F", {4}), model("a46", "P", "F", {4, 6})}
            << QStringList{"P: a46", "P: a4"};
        QTest::newRow("later date, then no date")
            << QList<PickerModel>{model("nodate", "P", "F", {4}), model("early", "P", "F", {4}, 1),
                                  model("late", "P", "F", {4}, 9)}
            << QStringList{"P: late", "P: early", "P: nodate"};
        QTest::newRow("families by name, any case")
            << QList<PickerModel>{model("z", "P", "zeta", {}), model("a", "P", "Alpha", {}), model("m", "P", "mid", {})}
            << QStringList{"P: a", "P: m", "P: z"};
        // "fam" and "FAM" keep their listing order, so the higher version of FAM does not move it
        // ahead.
        QTest::newRow("families differing in case keep their order")
            << QList<PickerModel>{model("lower", "P", "fam", {1}), model("upper", "P", "FAM", {9})}
            << QStringList{"P: lower", "P: upper"};
        QTest::newRow("providers in listing order")
            << QList<PickerModel>{model("z", "Zeta", "F", {}), model("a", "Acme", "F", {})}
            << QStringList{"Zeta: z", "Acme: a"};
    }
    void ordering() {
        QFETCH(QList<PickerModel>, models);
        QFETCH(QStringList, order);
        setUpList(models);
        // Edit mode lists every model, so neither the per-line limit nor hiding changes the order
        // under test.
        m_list->setEditing(true);  // everything listed
        QCOMPARE(rows(*m_list), order);
    }

    // Edit mode lists all seven fixture models with no Pinned section. Only z2, with two routes,
    // offers a route menu, and row identifiers use the "edit" prefix.
    void editRowsAndRoutes() {
        setUpList(fixture());
        m_list->setEditing(true);
        QCOMPARE(m_list->navigationTitle(), QStringLiteral("Edit Models"));
        QCOMPARE(m_list->rowCount(), 7);  // hidden and older ones too, no "Pinned"
        const int z2 = rowOf(*m_list, QStringLiteral("z2"));
        const int z1 = rowOf(*m_list, QStringLiteral("z1"));
        QCOMPARE(m_list->data(m_list->index(z2), ModelPickerList::HasRouteMenuRole).toBool(), true);
        QCOMPARE(m_list->data(m_list->index(z1), ModelPickerList::HasRouteMenuRole).toBool(), false);
        QCOMPARE(m_list->data(m_list->index(z2), ModelPickerList::IdentifierRole).toString(),
                 QStringLiteral("modelPicker.edit.z2"));
        QCOMPARE(m_list->data(m_list->index(z2), ModelPickerList::RouteLabelRole).toString(), QStringLiteral("Direct"));
        QCOMPARE(m_list->pick(z2), QString());  // edit rows do not select
        // Choosing a gateway stores it for that model, and choosing the model's own direct id
        // removes the entry instead of storing it. The relay is chosen again at the end so the
        // pick rows below use it.
        m_list->chooseRoute(QStringLiteral("z2"), QStringLiteral("relay/z2"));
        QCOMPARE(m_prefs->routeChoice().value(QStringLiteral("z2")), QStringLiteral("relay/z2"));
        const QVariantList routes =
            m_list->data(m_list->index(rowOf(*m_list, "z2")), ModelPickerList::RoutesRole).toList();
        QCOMPARE(routes.size(), 2);
        // The routes list follows the model's route order, so index 1 is relay/z2, now marked
        // current.
        QVERIFY(routes.at(1).toMap().value("current").toBool());
        m_list->chooseRoute(QStringLiteral("z2"), QStringLiteral("z2"));
        QVERIFY(!m_prefs->routeChoice().contains(QStringLiteral("z2")));
        m_list->chooseRoute(QStringLiteral("z2"), QStringLiteral("relay/z2"));

        // Back in pick mode, the chosen gateway shows as z2's second line and is what pick
        // returns. z1, with one route and no details, has an empty second line.
        m_list->setEditing(false);
        QCOMPARE(m_list->navigationTitle(), QStringLiteral("Model"));
        const int pickZ2 = rowOf(*m_list, QStringLiteral("z2"));
        QCOMPARE(m_list->data(m_list->index(pickZ2), ModelPickerList::SecondLineRole).toString(),
                 QStringLiteral("Gateway (relay/z2)"));
        QCOMPARE(m_list->pick(pickZ2), QStringLiteral("relay/z2"));
        QCOMPARE(m_list->data(m_list->index(rowOf(*m_list, "z1")), ModelPickerList::SecondLineRole).toString(),
                 QString());
        QCOMPARE(m_list->data(m_list->index(pickZ2), ModelPickerList::IdentifierRole).toString(),
                 QStringLiteral("modelPicker.model.z2"));
        // Visibility from the list goes to the preferences.
        m_list->toggleVisibility(QStringLiteral("z2"));
        QVERIFY(m_prefs->hidden().contains(QStringLiteral("z2")));
        // Pins set through the list land in the preferences' pinned ids.
        m_list->togglePin(QStringLiteral("a5"));
        QCOMPARE(m_prefs->pinned(), QStringList{"a5"});
    }

    // The sample catalogue has 17 entries. Counting runs of equal provider checks both the size of
    // each provider's group and that each provider's entries sit together. No entry states a
    // family, version or release date, so consolidation has to derive them.
    void sample() {
        const QList<CatalogEntry>& listing = modelPickerSampleCatalog();
        QCOMPARE(listing.size(), 17);
        QList<qsizetype> perProvider;
        QString last;
        for (const CatalogEntry& e : listing) {
            if (e.provider != last) perProvider << 0;
            ++perProvider.last();
            last = e.provider;
            QVERIFY(!e.family && !e.version && !e.released);
        }
        QCOMPARE(perProvider, (QList<qsizetype>{6, 4, 3, 4}));

        // Once consolidated and given the sample selection, the selection is the first row. Its
        // second line joins the route label, context window and prices, and five older models fall
        // under the limit.
        setUpList(ModelCatalog::consolidate(listing));
        m_list->setSelectedId(modelPickerSampleSelection());
        QCOMPARE(m_list->providers().size(), 4);
        const int first = 0;
        QVERIFY(m_list->data(m_list->index(first), ModelPickerList::SelectedRole).toBool());
        QCOMPARE(m_list->data(m_list->index(first), ModelPickerList::NameRole).toString(), QStringLiteral("Opal 4.6"));
        QCOMPARE(m_list->data(m_list->index(first), ModelPickerList::SecondLineRole).toString(),
                 QString::fromUtf8("Vertex \u00B7 1M \u00B7 $3.00 / $15.00"));
        QCOMPARE(m_list->olderCount(), 5);
        QVERIFY(m_list->footer().endsWith(QString::fromUtf8("\u2014 5 older hidden.")));
        QVERIFY(modelPickerSpecs().first().summary.contains(QStringLiteral("(\"Opal 4.6\", Vertex by default")));
    }

    // Choices made in the preview survive a new preferences object over the
    // same key and suite.
    void previewChoicesPersist() {
        // The inner preferences object is destroyed before the second one reads, so the pin and
        // show-older setting must already be in the suite. The standard defaults must not hold the
        // key.
        UserDefaults* suite = userDefaultsSuite(QStringLiteral("catalog.preview"));
        QVERIFY(suite);
        {
            ModelPickerPrefs prefs(QStringLiteral("catalog.modelPickerPreview"), *suite);
            // Any consolidated sample model will do here, since only the number of pins is
            // checked.
            prefs.togglePin(ModelCatalog::consolidate(modelPickerSampleCatalog()).at(1));
            prefs.setShowOlder(true);
        }
        ModelPickerPrefs again(QStringLiteral("catalog.modelPickerPreview"), *suite);
        QCOMPARE(again.pinned().size(), 1);
        QVERIFY(again.showOlder());
        QVERIFY(!UserDefaults::standard().contains(QStringLiteral("catalog.modelPickerPreview")));
    }
};

QTEST_GUILESS_MAIN(MediaPicker)
#include "tst_media_picker.moc"
