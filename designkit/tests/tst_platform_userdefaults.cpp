// Settings keep their types across a restart, tell an absent key from an
// empty value, signal each change once, and survive a damaged file.
#include "testhome.h"
#include "userdefaults.h"

#include <QDateTime>
#include <QFile>
#include <QThread>
#include <QGuiApplication>
#include <QPoint>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

// Links the statically built QML plugin into this test binary, so that `import Orvia` in
// qmlSeesTheSingletonAndItsTypes resolves without loading a plugin from disk.
Q_IMPORT_QML_PLUGIN(OrviaPlugin)

using orvia::UserDefaults;

// Every test writes its own file name inside one temporary folder that lives as long as the test
// object. The same name is never reused by two tests, so one test's settings cannot leak into
// another's.
class UserDefaultsTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir{orvia::test::folderTemplate()};
    // Resolves `name` inside the shared temporary folder. The folder is removed when the test
    // object is destroyed.
    QString file(const char* name) const { return m_dir.filePath(QLatin1String(name)); }

private slots:
    void init() { orvia::test::failOnQmlWarnings(); }

    // Pairs of what is stored and what must come back after a reload. Integers of any width come
    // back as qint64, a float comes back as a double, null text or data comes back empty but not
    // null, and a string list comes back as a list of variants.
    void typesSurviveARestart_data() {
        QTest::addColumn<QVariant>("input");
        QTest::addColumn<QVariant>("expected");
        // The length is passed explicitly because the literal holds a NUL byte. The bytes include
        // 0x00 and 0xff, so data must survive as raw bytes, not as text.
        const QByteArray bytes("\x00\x01\xfe\xff", 4);
        const QDateTime when = QDateTime::fromMSecsSinceEpoch(1700000000123, Qt::UTC);
        QTest::newRow("true") << QVariant(true) << QVariant(true);
        QTest::newRow("false") << QVariant(false) << QVariant(false);
        QTest::newRow("int") << QVariant(42) << QVariant(qint64(42));
        QTest::newRow("zero") << QVariant(0) << QVariant(qint64(0));
        QTest::newRow("negative") << QVariant(-7) << QVariant(qint64(-7));
        // 4611686018427387905 is 2^62 + 1, which a double cannot hold exactly. The value only
        // comes back unchanged if integers are stored as integers.
        QTest::newRow("int past 2^53") << QVariant(qint64(4611686018427387905LL))
                                       << QVariant(qint64(4611686018427387905LL));
        // 4000000000 does not fit in a 32-bit int, but it fits in qint64, which is what is read
        // back.
        QTest::newRow("uint") << QVariant(4000000000u) << QVariant(qint64(4000000000LL));
        QTest::newRow("whole double") << QVariant(2.0) << QVariant(2.0);
        QTest::newRow("fraction") << QVariant(0.1) << QVariant(0.1);
        QTest::newRow("float") << QVariant(0.5f) << QVariant(0.5);
        QTest::newRow("text") << QVariant(QStringLiteral("Größe “x” …")) << QVariant(QStringLiteral("Größe “x” …"));
        QTest::newRow("empty text") << QVariant(QString()) << QVariant(QString(""));
        QTest::newRow("text like a number") << QVariant(QStringLiteral("12")) << QVariant(QStringLiteral("12"));
        QTest::newRow("data") << QVariant(bytes) << QVariant(bytes);
        QTest::newRow("empty data") << QVariant(QByteArray()) << QVariant(QByteArray(""));
        QTest::newRow("date") << QVariant(when) << QVariant(when);
        QTest::newRow("empty list") << QVariant(QVariantList()) << QVariant(QVariantList());
        QTest::newRow("string list") << QVariant(QStringList{"a", "b"})
                                     << QVariant(QVariantList{QStringLiteral("a"), QStringLiteral("b")});
        QTest::newRow("mixed list") << QVariant(QVariantList{1, 1.0, true, QStringLiteral("x"), bytes})
                                    << QVariant(QVariantList{qint64(1), 1.0, true, QStringLiteral("x"), bytes});
        QTest::newRow("empty map") << QVariant(QVariantMap()) << QVariant(QVariantMap());
        QVariantMap nested{{"n", 3}, {"d", 3.0}, {"l", QVariantList{QVariantMap{{"b", false}}}}};
        QVariantMap nestedExpected{{"n", qint64(3)}, {"d", 3.0}, {"l", QVariantList{QVariantMap{{"b", false}}}}};
        QTest::newRow("nested map") << QVariant(nested) << QVariant(nestedExpected);
    }

    void typesSurviveARestart() {
        QFETCH(QVariant, input);
        QFETCH(QVariant, expected);
        const QString path = file("restart.json");
        // Removes the previous data row's file so each row starts from an empty store.
        QFile::remove(path);
        {
            UserDefaults store(nullptr);
            store.setStorageFile(path);
            store.setValue(QStringLiteral("key"), input);
            // Checked before any reload, so the value held in memory is already normalised on
            // write (for example, int 42 is already stored as qint64).
            QVERIFY(UserDefaults::sameValue(store.value(QStringLiteral("key")), expected));
        }
        // QSettings keeps what it last read or wrote of a file for the
        // whole process, so reopening the same path would hand back the
        // values in memory. A copy under a name never opened before is read
        // from its bytes, as the next start of the program reads it.
        const QString copy = file("restart-") + QString::fromLatin1(QTest::currentDataTag()) + QStringLiteral(".json");
        // The copy only succeeds if the scoped store above left the file on disk by the time it
        // was destroyed.
        QVERIFY(QFile::copy(path, copy));
        UserDefaults reopened(nullptr);
        reopened.setStorageFile(copy);
        QVERIFY(reopened.contains(QStringLiteral("key")));
        const QVariant got = reopened.value(QStringLiteral("key"));
        // The exact type must match, so a qint64 that came back as an int, or a double that came
        // back as an integer, fails here.
        QCOMPARE(got.metaType(), expected.metaType());
        QVERIFY2(UserDefaults::sameValue(got, expected), qPrintable(QDebug::toString(got)));
    }

    // A key stored with empty text counts as present and valid. Removing it makes it absent, and a
    // second store on the same file sees it absent too.
    void absentIsNotEmpty() {
        UserDefaults store(nullptr);
        store.setStorageFile(file("absent.json"));
        QVERIFY(!store.contains(QStringLiteral("missing")));
        QVERIFY(!store.value(QStringLiteral("missing")).isValid());
        store.setValue(QStringLiteral("empty"), QString());
        QVERIFY(store.contains(QStringLiteral("empty")));
        QVERIFY(store.value(QStringLiteral("empty")).isValid());
        store.remove(QStringLiteral("empty"));
        QVERIFY(!store.contains(QStringLiteral("empty")));

        UserDefaults reopened(nullptr);
        reopened.setStorageFile(file("absent.json"));
        QVERIFY(!reopened.contains(QStringLiteral("empty")));
    }

    // Traced signal count: 1 (first set), none (same), none (qint64 1 equals int 1 after
    // normalising), 2 (1.0 is a double), none (QPoint refused), none (list refused), 3 (remove),
    // none (second remove), 4 ("x"), 5 (an invalid QVariant removes the key), none (null on an
    // absent key). That totals 5.
    void changeSignalOncePerChange() {
        UserDefaults store(nullptr);
        store.setStorageFile(file("signal.json"));
        QSignalSpy spy(&store, &UserDefaults::valueChanged);
        const QString k = QStringLiteral("k");
        store.setValue(k, 1);
        store.setValue(k, 1);                          // same value and type: no signal
        store.setValue(k, qint64(1));                  // same after normalising
        store.setValue(k, 1.0);                        // a type change is a change
        store.setValue(k, QVariant(QPoint(1, 2)));     // refused: unchanged
        store.setValue(k, QVariantList{1, QPoint()});  // refused as a whole
        store.remove(k);
        store.remove(k);  // already absent: no signal
        store.setValue(k, QStringLiteral("x"));
        store.setValue(k, QVariant());                    // no value removes the key
        store.setValue(k, QVariant::fromValue(nullptr));  // nor does null on an absent key
        QCOMPARE(spy.count(), 5);
        // Each emission carries the key as its first argument.
        for (const auto& args : spy) QCOMPARE(args.at(0).toString(), k);
        QVERIFY(!store.contains(k));
    }

    // Writes on the store's thread are saved together once the burst ends
    // (a dragged slider writes every frame); flush() saves at once, and so
    // does a write from another thread.
    void burstOfWritesIsSavedTogether() {
        const QString path = file("burst.json");
        auto onDisk = [&](const char* key) {
            QFile f(path);
            return f.open(QIODevice::ReadOnly) && f.readAll().contains(QByteArray("\"") + key + '"');
        };
        UserDefaults store(nullptr);
        store.setStorageFile(path);
        // Fifty writes on the store's own thread. No event loop runs between them, so none of them
        // may have reached the file yet.
        for (int i = 0; i < 50; ++i) store.setValue(QStringLiteral("drag"), i / 50.0);
        QVERIFY(!onDisk("drag"));
        // In memory the last write wins: i = 49 gives 0.98.
        QCOMPARE(store.value(QStringLiteral("drag")).toDouble(), 49 / 50.0);
        // QTRY_VERIFY spins the event loop until the delayed save lands or its timeout passes.
        QTRY_VERIFY(onDisk("drag"));

        store.setValue(QStringLiteral("flushed"), true);
        store.flush();
        QVERIFY(onDisk("flushed"));

        // This write comes from another thread. It is checked right after wait() without running
        // this thread's event loop, so it must already have been saved.
        std::unique_ptr<QThread> writer(QThread::create([&] { store.setValue(QStringLiteral("worker"), 1); }));
        writer->start();
        QVERIFY(writer->wait());
        QVERIFY(onDisk("worker"));

        // A pending write and a pending removal. Until the delay passes, the file still shows the
        // old "drag" and no "last". Afterwards both changes appear together.
        store.setValue(QStringLiteral("last"), 1);
        store.remove(QStringLiteral("drag"));
        QVERIFY(!onDisk("last"));
        QVERIFY(onDisk("drag"));
        QTRY_VERIFY(onDisk("last") && !onDisk("drag"));
    }

    // NaN, infinity, and 2^63 as an unsigned value (one past the largest qint64) are all refused.
    // An empty key list proves that none was stored.
    void refusesValuesJsonCannotHold() {
        UserDefaults store(nullptr);
        store.setStorageFile(file("refuse.json"));
        store.setValue(QStringLiteral("nan"), qQNaN());
        store.setValue(QStringLiteral("inf"), qInf());
        store.setValue(QStringLiteral("huge"), QVariant(quint64(1) << 63));
        QVERIFY(store.keys().isEmpty());
    }

    // The first block prepares two files. "same" is equal in both, "differs" is an int in a and a
    // double in b, "onlyA" exists only in a, and "onlyB" exists only in b.
    void storageFileSwitchSignalsDifferences() {
        const QString a = file("a.json");
        const QString b = file("b.json");
        {
            UserDefaults w(nullptr);
            w.setStorageFile(a);
            w.setValue(QStringLiteral("same"), 1);
            w.setValue(QStringLiteral("differs"), 1);
            w.setValue(QStringLiteral("onlyA"), true);
            w.setStorageFile(b);
            w.setValue(QStringLiteral("same"), 1);
            w.setValue(QStringLiteral("differs"), 1.0);
            w.setValue(QStringLiteral("onlyB"), true);
        }
        UserDefaults store(nullptr);
        store.setStorageFile(a);
        QSignalSpy spy(&store, &UserDefaults::valueChanged);
        // Switching files signals only keys whose value differs or that exist in just one of the
        // files, so "same" stays silent. The keys are sorted because the order of emission is not
        // checked.
        store.setStorageFile(b);
        QStringList keys;
        for (const auto& args : spy) keys << args.at(0).toString();
        keys.sort();
        QCOMPARE(keys, (QStringList{"differs", "onlyA", "onlyB"}));
    }

    void damagedFileIsKeptAsideAndStoreStaysWritable() {
        const QString path = file("damaged.json");
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // The JSON object is never closed, so the file cannot be parsed.
            f.write("{\"half\": {\"int\": 1");
        }
        UserDefaults store(nullptr);
        store.setStorageFile(path);
        // The damaged file yields no keys and is kept next to the original with a ".corrupt"
        // suffix. Later writes still go to the original path, as the reopened store shows.
        QVERIFY(store.keys().isEmpty());
        QVERIFY(QFile::exists(path + QStringLiteral(".corrupt")));
        store.setValue(QStringLiteral("after"), true);

        UserDefaults reopened(nullptr);
        reopened.setStorageFile(path);
        QCOMPARE(reopened.value(QStringLiteral("after")), QVariant(true));
    }

    // Each entry must be an object with exactly one type tag whose value fits that tag. Entries
    // that are untagged, have two tags, hold the wrong kind of value, have a fractional "int",
    // contain a list with an untagged element, or have the data value "***" are all dropped. Only
    // "good" survives.
    void malformedEntriesAreSkipped() {
        const QString path = file("handwritten.json");
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(R"({"good": {"int": 5}, "untagged": 5, "two": {"int": 1, "bool": true},
                        "wrong": {"bool": "yes"}, "fraction": {"int": 1.5},
                        "badlist": {"array": [{"int": 1}, 2]}, "data": {"data": "***"}})");
        }
        UserDefaults store(nullptr);
        store.setStorageFile(path);
        QCOMPARE(store.keys(), QStringList{"good"});
        QCOMPARE(store.value(QStringLiteral("good")), QVariant(qint64(5)));
    }

    // With no file set, the store points at a .json file under the generic config location.
    void defaultFileIsInConfigFolder() {
        UserDefaults store(nullptr);
        QVERIFY(
            store.storageFile().startsWith(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)));
        QVERIFY(store.storageFile().endsWith(QStringLiteral(".json")));
    }

    void qmlSeesTheSingletonAndItsTypes() {
        // The shared instance that QML sees as UserDefaults is pointed at the temporary folder, so
        // this test's writes land there.
        UserDefaults::standard().setStorageFile(file("qml.json"));
        QQmlEngine engine;
        // The module Orvia's qmldir, which imports the areas' modules, is
        // found there (not a default before Qt 6.5).
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        QQmlComponent component(&engine);
        component.setData(R"(
            import QtQml
            import Orvia
            QtObject {
                property bool seen: false
                property Connections c: Connections {
                    target: UserDefaults
                    function onValueChanged(key) { if (key === "fromQml") seen = true }
                }
                function write() {
                    UserDefaults.setValue("fromQml", [1, 2.5, "x", true, {"a": 3}])
                    UserDefaults.setValue("absent", undefined)
                }
            })",
                          QUrl());
        std::unique_ptr<QObject> root(component.create());
        QVERIFY2(root, qPrintable(component.errorString()));
        // The call is made directly on this thread, and the Connections handler runs during it.
        // That is why "seen" can be checked straight afterwards.
        QMetaObject::invokeMethod(root.get(), "write");
        QVERIFY(root->property("seen").toBool());
        const QVariant v = UserDefaults::standard().value(QStringLiteral("fromQml"));
        // The JavaScript numbers 1 and 3 come back as qint64, 2.5 comes back as a double, and the
        // JavaScript object comes back as a QVariantMap.
        const QVariant expected = QVariantList{qint64(1), 2.5, QStringLiteral("x"), true,
                                               QVariantMap{{"a", qint64(3)}}};
        QVERIFY2(UserDefaults::sameValue(v, expected), qPrintable(QDebug::toString(v)));
        // Setting undefined from QML leaves the key absent, just as an invalid QVariant does in
        // C++.
        QVERIFY(!UserDefaults::standard().contains(QStringLiteral("absent")));
    }
};

// A hand-written main builds a QGuiApplication that lasts the whole run and creates the test
// object after it.
int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    UserDefaultsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_platform_userdefaults.moc"
