// The model picker's preferences: what loads, what is written, and the pin,
// visibility and route rules.
#include "modelpickerprefs.h"
#include "userdefaults.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace orvia;

namespace {

const QString key = QStringLiteral("chat.modelPicker");

// Builds a PickerModel whose name equals its id. Its first route is the id itself, labelled
// "Direct", and each extra id follows it labelled "Gateway". For example, model("m", {"relay/m"})
// offers "m" then "relay/m", which is the route set the routes test checks wireID against.
PickerModel model(const QString& id, QStringList extraRoutes = {}) {
    PickerModel m;
    m.id = id;
    m.name = id;
    m.routes = {{id, QStringLiteral("Direct")}};
    for (const QString& r : extraRoutes) m.routes.append({r, QStringLiteral("Gateway")});
    return m;
}

// Parses the bytes stored under the key as a JSON object. A missing value, bytes that are not
// JSON, or a top-level array all come back as an empty object, because QJsonDocument::fromJson
// then yields a document whose object() is empty.
QJsonObject storedObject(UserDefaults& store) {
    return QJsonDocument::fromJson(store.value(key).toByteArray()).object();
}

}  // namespace

// Each slot gets a fresh store through init and cleanup. Every ModelPickerPrefs is a local over
// that store, so it is destroyed before cleanup deletes the store.
class MediaPrefs : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // The store is created anew in init and deleted in cleanup. Between tests it is null.
    UserDefaults* m_store = nullptr;

private slots:
    // m_dir lives for the whole run, so prefs.json can still hold keys written by an earlier slot.
    // Removing every key after the file is set gives each test an empty store.
    void init() {
        m_store = new UserDefaults(this);
        m_store->setStorageFile(m_dir.filePath(QStringLiteral("prefs.json")));
        for (const QString& k : m_store->keys()) m_store->remove(k);
    }
    void cleanup() {
        delete m_store;
        m_store = nullptr;
    }

    // A fresh instance over an empty store starts with every list, set and map empty and showOlder
    // false.
    void nothingStored() {
        ModelPickerPrefs prefs(key, *m_store);
        QVERIFY(prefs.pinned().isEmpty());
        QVERIFY(prefs.hidden().isEmpty());
        QVERIFY(prefs.shown().isEmpty());
        QVERIFY(prefs.routeChoice().isEmpty());
        QVERIFY(!prefs.showOlder());
        QVERIFY(!m_store->contains(key));  // loading writes nothing
    }

    // Loading is all or nothing. Any missing key, a value of the wrong JSON type, a non-string
    // inside an array, a top-level array or unparseable bytes leaves every field at its default.
    // Keys beyond the five are ignored.
    void loading_data() {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<bool>("loads");
        const auto data = [](const char* json) { return QVariant(QByteArray(json)); };
        QTest::newRow("complete") << data(R"({"pinned":["b","a"],"hidden":["h"],"shown":["s"],)"
                                          R"("routeChoice":{"m":"r"},"showOlder":true})")
                                  << true;
        QTest::newRow("other keys ignored") << data(R"({"pinned":["b","a"],"hidden":["h"],"shown":["s"],)"
                                                    R"("routeChoice":{"m":"r"},"showOlder":true,"extra":1})")
                                            << true;
        QTest::newRow("shown missing") << data(R"({"pinned":["b","a"],"hidden":["h"],"routeChoice":{"m":"r"},)"
                                               R"("showOlder":true})")
                                       << false;
        QTest::newRow("showOlder as text") << data(R"({"pinned":["b","a"],"hidden":["h"],"shown":["s"],)"
                                                   R"("routeChoice":{"m":"r"},"showOlder":"true"})")
                                           << false;
        QTest::newRow("number in an array") << data(R"({"pinned":["b",1],"hidden":["h"],"shown":["s"],)"
                                                    R"("routeChoice":{"m":"r"},"showOlder":true})")
                                            << false;
        QTest::newRow("route id not text") << data(R"({"pinned":["b","a"],"hidden":["h"],"shown":["s"],)"
                                                   R"("routeChoice":{"m":2},"showOlder":true})")
                                           << false;
        QTest::newRow("an array") << data("[1,2]") << false;
        QTest::newRow("not JSON") << data("{pinned") << false;
        // The JSON is identical to the "complete" row but is held as a QString rather than a
        // QByteArray. Only the byte form loads, which matches storedForm's check that writes
        // produce a QByteArray.
        QTest::newRow("text, not data") << QVariant(
                                               QStringLiteral(R"({"pinned":["b","a"],"hidden":["h"],"shown":["s"],)"
                                                              R"("routeChoice":{"m":"r"},"showOlder":true})"))
                                        << false;
    }
    void loading() {
        QFETCH(QVariant, stored);
        QFETCH(bool, loads);
        m_store->setValue(key, stored);
        ModelPickerPrefs prefs(key, *m_store);
        // pinned keeps its stored order ("b" before "a"), while hidden and shown load as sets.
        if (loads) {
            QCOMPARE(prefs.pinned(), (QStringList{"b", "a"}));
            QCOMPARE(prefs.hidden(), QSet<QString>{"h"});
            QCOMPARE(prefs.shown(), QSet<QString>{"s"});
            QCOMPARE(prefs.routeChoice(), (QMap<QString, QString>{{"m", "r"}}));
            QVERIFY(prefs.showOlder());
        } else {
            QVERIFY(prefs.pinned().isEmpty());
            QVERIFY(prefs.hidden().isEmpty() && prefs.shown().isEmpty() && prefs.routeChoice().isEmpty());
            QVERIFY(!prefs.showOlder());
        }
        // The next change writes exactly the five keys.
        prefs.togglePin(model("z"));
        // QJsonObject::keys() returns keys sorted, hence the alphabetical order. The "extra" key
        // from the second row is not written back.
        const QJsonObject object = storedObject(*m_store);
        QCOMPARE(object.keys(), (QStringList{"hidden", "pinned", "routeChoice", "showOlder", "shown"}));
        // A pin is appended after the loaded ones, giving b, a, z. After a failed load nothing
        // survives, so only z is stored.
        QCOMPARE(object.value("pinned").toVariant().toStringList(),
                 (loads ? QStringList{"b", "a", "z"} : QStringList{"z"}));
    }

    void storedForm() {
        ModelPickerPrefs prefs(key, *m_store);
        // Code point order: U+FFFF sorts before U+1F600, which UTF-16 order
        // would put first (its surrogates are below U+FFFF).
        for (const QString& id : {QStringLiteral("b"), QStringLiteral("\U0001F600"), QStringLiteral("a"),
                                  QStringLiteral("\uFFFF"), QStringLiteral("Z")}) {
            // Each insertion writes the whole object. The final stored form reflects all five ids.
            prefs.insertHidden(id);
        }
        prefs.chooseRoute(QStringLiteral("m"), QStringLiteral("r"));
        prefs.setShowOlder(true);
        // The value is stored as bytes, not text, which is the form loading accepts.
        QCOMPARE(m_store->value(key).typeId(), QMetaType::QByteArray);
        const QByteArray bytes = m_store->value(key).toByteArray();
        // The JSON is written compact, on a single line.
        QVERIFY(!bytes.contains('\n'));
        const QJsonObject object = storedObject(*m_store);
        // "Z" (U+005A) comes before "a" (U+0061), so upper case sorts first.
        QCOMPARE(object.value("hidden").toVariant().toStringList(),
                 (QStringList{"Z", "a", "b", QStringLiteral("\uFFFF"), QStringLiteral("\U0001F600")}));
        QCOMPARE(object.value("routeChoice").toObject().value("m").toString(), QStringLiteral("r"));
        QCOMPARE(object.value("showOlder").toBool(), true);

        // A second instance over the same store reads it all back.
        ModelPickerPrefs again(key, *m_store);
        QCOMPARE(again.hidden(), prefs.hidden());
        QCOMPARE(again.routeChoice(), prefs.routeChoice());
        QVERIFY(again.showOlder());
    }

    // Trace: a pins as [a], b appends as [a, b], a again unpins to [b], and a once more appends as
    // [b, a]. A re-pin goes to the end rather than back to its old place. Each of the four toggles
    // emits pinnedChanged once.
    void pinOrder() {
        ModelPickerPrefs prefs(key, *m_store);
        QSignalSpy changed(&prefs, &ModelPickerPrefs::pinnedChanged);
        prefs.togglePin(model("a"));
        prefs.togglePin(model("b"));
        prefs.togglePin(model("a"));
        prefs.togglePin(model("a"));
        QCOMPARE(prefs.pinned(), (QStringList{"b", "a"}));
        QCOMPARE(changed.count(), 4);
        QVERIFY(prefs.isPinned(model("a")));
        QCOMPARE(storedObject(*m_store).value("pinned").toVariant().toStringList(), (QStringList{"b", "a"}));
    }

    // Visibility toggles from a starting state; newest = {"listed"}.
    void visibility_data() {
        // The columns are the model id, the starting pinned and hidden lists and showOlder, then
        // visibility before the toggle, the hidden and shown lists after it, and visibility after.
        // "listed" is in newest; "older" is not.
        QTest::addColumn<QString>("id");
        QTest::addColumn<QStringList>("pinned");
        QTest::addColumn<QStringList>("hidden");
        QTest::addColumn<bool>("showOlder");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<QStringList>("hiddenAfter");
        QTest::addColumn<QStringList>("shownAfter");
        QTest::addColumn<bool>("visibleAfter");
        // An older model is not visible by default, so toggling records it in shown.
        QTest::newRow("older model is shown") << "older" << QStringList{} << QStringList{} << false << false
                                              << QStringList{} << QStringList{"older"} << true;
        QTest::newRow("listed model is hidden") << "listed" << QStringList{} << QStringList{} << false << true
                                                << QStringList{"listed"} << QStringList{} << false;
        // Unhiding a model that newest already makes visible adds nothing to shown.
        QTest::newRow("hidden listed model only unhides") << "listed" << QStringList{} << QStringList{"listed"} << false
                                                          << false << QStringList{} << QStringList{} << true;
        QTest::newRow("hidden older model with showOlder only unhides")
            << "older" << QStringList{} << QStringList{"older"} << true << false << QStringList{} << QStringList{}
            << true;
        // Hidden overrides pinned. Toggling here both removes the id from hidden and adds it to
        // shown.
        QTest::newRow("pinned and hidden is not visible")
            << "older" << QStringList{"older"} << QStringList{"older"} << false << false << QStringList{}
            << QStringList{"older"} << true;
        // Pinning makes an older model visible, so the toggle hides it.
        QTest::newRow("pinned older model is visible and hides")
            << "older" << QStringList{"older"} << QStringList{} << false << true << QStringList{"older"}
            << QStringList{} << false;
        QTest::newRow("showOlder shows older") << "older" << QStringList{} << QStringList{} << true << true
                                               << QStringList{"older"} << QStringList{} << false;
    }
    // The starting state is set directly through setPinned, setHiddenList and setShowOlder.
    // hiddenList and shownList return the sets as lists, so the expected columns are compared as
    // QStringLists.
    void visibility() {
        QFETCH(QString, id);
        QFETCH(QStringList, pinned);
        QFETCH(QStringList, hidden);
        QFETCH(bool, showOlder);
        QFETCH(bool, visible);
        QFETCH(QStringList, hiddenAfter);
        QFETCH(QStringList, shownAfter);
        QFETCH(bool, visibleAfter);
        const QSet<QString> newest{QStringLiteral("listed")};
        ModelPickerPrefs prefs(key, *m_store);
        prefs.setPinned(pinned);
        prefs.setHiddenList(hidden);
        prefs.setShowOlder(showOlder);
        QCOMPARE(prefs.isVisible(model(id), newest), visible);
        prefs.toggleVisibility(model(id), newest);
        QCOMPARE(prefs.hiddenList(), hiddenAfter);
        QCOMPARE(prefs.shownList(), shownAfter);
        QCOMPARE(prefs.isVisible(model(id), newest), visibleAfter);
    }

    // Hiding a model that is only visible through shown removes it from shown and also records it
    // in hidden.
    void toggleTwiceMovesShownToHidden() {
        const QSet<QString> newest{QStringLiteral("listed")};
        ModelPickerPrefs prefs(key, *m_store);
        prefs.toggleVisibility(model("older"), newest);
        QCOMPARE(prefs.shownList(), QStringList{"older"});
        prefs.toggleVisibility(model("older"), newest);
        QCOMPARE(prefs.shownList(), QStringList{});
        QCOMPARE(prefs.hiddenList(), QStringList{"older"});
        QVERIFY(!prefs.isVisible(model("older"), newest));
    }

    // Assigning the current value still writes the preferences to the store but emits no
    // showOlderChanged. Only a real change, false to true, notifies.
    void equalAssignmentWritesWithoutNotifying() {
        ModelPickerPrefs prefs(key, *m_store);
        QSignalSpy changed(&prefs, &ModelPickerPrefs::showOlderChanged);
        prefs.setShowOlder(false);
        QCOMPARE(changed.count(), 0);
        QVERIFY(m_store->contains(key));
        prefs.setShowOlder(true);
        QCOMPARE(changed.count(), 1);
    }

    // Before each row the test chooses "relay/m" for model "m". chosen then replaces that choice,
    // or clears every choice when it is empty. wire is what wireID returns, and stored says
    // whether "m" keeps an entry.
    void routes_data() {
        QTest::addColumn<QString>("chosen");  // "" for no choice
        QTest::addColumn<QString>("wire");
        QTest::addColumn<bool>("stored");
        QTest::newRow("no choice") << ""
                                   << "m" << false;
        QTest::newRow("offered route") << "relay/m"
                                       << "relay/m" << true;
        // The choice is kept even though "gone/m" is not among the model's routes. wireID falls
        // back to the model's own id.
        QTest::newRow("route no longer offered") << "gone/m"
                                                 << "m" << true;
        // Choosing the model's own id drops the entry instead of storing "m" → "m".
        QTest::newRow("the model's own id removes the entry") << "m"
                                                              << "m" << false;
    }
    void routes() {
        QFETCH(QString, chosen);
        QFETCH(QString, wire);
        QFETCH(bool, stored);
        ModelPickerPrefs prefs(key, *m_store);
        prefs.chooseRoute(QStringLiteral("m"), QStringLiteral("relay/m"));
        if (!chosen.isEmpty()) {
            prefs.chooseRoute(QStringLiteral("m"), chosen);
        } else {
            prefs.setRouteChoice({});
        }
        // The model offers "m" and "relay/m", so "relay/m" is the only other route that wireID can
        // return.
        const PickerModel m = model("m", {QStringLiteral("relay/m")});
        QCOMPARE(prefs.wireID(m), wire);
        QCOMPARE(prefs.routeChoice().contains(QStringLiteral("m")), stored);
        // The stored JSON agrees with the in-memory map after every row.
        QCOMPARE(storedObject(*m_store).value("routeChoice").toObject().contains("m"), stored);
    }

    // A suite name maps to one shared instance with its own <name>.json file, separate from the
    // standard store. An empty name and a name with a path part such as "../x" give null.
    void suites() {
        UserDefaults* suite = userDefaultsSuite(QStringLiteral("catalog.preview"));
        QVERIFY(suite);
        QCOMPARE(userDefaultsSuite(QStringLiteral("catalog.preview")), suite);
        QVERIFY(suite->storageFile() != UserDefaults::standard().storageFile());
        QVERIFY(suite->storageFile().endsWith(QStringLiteral("/catalog.preview.json")));
        QCOMPARE(userDefaultsSuite(QString()), nullptr);
        QCOMPARE(userDefaultsSuite(QStringLiteral("../x")), nullptr);
    }
};

QTEST_GUILESS_MAIN(MediaPrefs)
#include "tst_media_prefs.moc"
