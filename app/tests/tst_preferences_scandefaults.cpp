// The scan defaults' read rules: each key's default, and what a stored value
// of each type reads as, for flags and for counts.
#include "scanchoices.h"
#include "scandefaults.h"
#include "testhome.h"
#include "userdefaults.h"

#include <QTemporaryDir>
#include <QTest>

using namespace kelvaro::app;
using Flag = ScanDefaults::Flag;
using Count = ScanDefaults::Count;

// Registering the two enums as metatypes lets them serve as data-table columns, so
// QTest::addColumn and QFETCH can carry a Flag or a Count per row.
Q_DECLARE_METATYPE(ScanDefaults::Flag)
Q_DECLARE_METATYPE(ScanDefaults::Count)

namespace {

// A shorthand for the one shared store that every test here reads, writes and clears.
orvia::UserDefaults& defaults() { return orvia::UserDefaults::standard(); }

}  // namespace

class ScanDefaultsTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir{orvia::test::folderTemplate()};

private slots:
    // Points the shared store at a file inside the temporary folder. Every write in this test
    // lands there and is removed with the folder, never in the user's own settings.
    void initTestCase() { defaults().setStorageFile(m_dir.filePath(QStringLiteral("defaults.json"))); }
    // Runs before each test function and before each of its data rows. Removing every key makes
    // each row start from absent values, which the default checks in keysAndDefaults and countKeys
    // depend on.
    void init() {
        for (const QString& key : defaults().keys()) defaults().remove(key);
    }

    // The stored files of every earlier version name these keys.
    void keysAndDefaults_data() {
        // Each row pairs a flag with the key it is stored under and the value it reads as when
        // nothing is stored.
        QTest::addColumn<Flag>("flag");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("fallback");
        QTest::newRow("hidden") << Flag::includeHidden << "defaultIncludeHidden" << true;
        QTest::newRow("links") << Flag::followSymlinks << "defaultFollowSymlinks" << false;
        QTest::newRow("sha") << Flag::useSHA256 << "useSHA256" << false;
        QTest::newRow("build output") << Flag::ignoreBuildOutput << "ignoreBuildOutput" << true;
        QTest::newRow("credentials") << Flag::skipCredentials << "skipCredentials" << true;
        QTest::newRow("folders") << Flag::analyzeDirs << "analyzeDirs" << false;
    }
    void keysAndDefaults() {
        QFETCH(Flag, flag);
        QFETCH(QString, key);
        QFETCH(bool, fallback);
        // The key is checked first, so a row fails on a renamed key before it fails on a value.
        QCOMPARE(ScanDefaults::key(flag), key);
        // With the store empty, read returns the fallback. For the "hidden" row that is true;
        // writing false then stores a plain false under "defaultIncludeHidden", and the next read
        // returns false.
        QCOMPARE(ScanDefaults::read(flag), fallback);
        ScanDefaults::write(flag, !fallback);
        QCOMPARE(defaults().value(key), QVariant(!fallback));
        QCOMPARE(ScanDefaults::read(flag), !fallback);
    }

    void countKeys_data() {
        QTest::addColumn<Count>("count");
        QTest::addColumn<QString>("key");
        QTest::newRow("minimum size") << Count::minSize << "defaultMinSize";
        QTest::newRow("threads") << Count::threads << "threadCount";
    }
    void countKeys() {
        QFETCH(Count, count);
        QFETCH(QString, key);
        QCOMPARE(ScanDefaults::key(count), key);
        // An absent count reads as 0 for both keys. The next check shows that this read stored
        // nothing back.
        QCOMPARE(ScanDefaults::read(count), std::int64_t(0));
        QVERIFY(defaults().keys().isEmpty());
        ScanDefaults::write(count, 4096);
        // The count is stored as a 64-bit integer, and the QVariant comparison checks that type as
        // well as the value.
        QCOMPARE(defaults().value(key), QVariant(qint64(4096)));
        QCOMPARE(ScanDefaults::read(count), std::int64_t(4096));
    }

    void flagRule_data() {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<bool>("fallback");
        QTest::addColumn<bool>("read");
        // Only a real Boolean overrides the fallback. The number, text and double rows all return
        // the fallback unchanged: "number 1" with a fallback of false reads false, and "text true"
        // reads false too.
        QTest::newRow("absent") << QVariant() << true << true;
        QTest::newRow("false") << QVariant(false) << true << false;
        QTest::newRow("true") << QVariant(true) << false << true;
        QTest::newRow("number 0") << QVariant(qint64(0)) << true << true;
        QTest::newRow("number 1") << QVariant(qint64(1)) << false << false;
        QTest::newRow("text no") << QVariant(QStringLiteral("no")) << true << true;
        QTest::newRow("text true") << QVariant(QStringLiteral("true")) << false << false;
        QTest::newRow("double") << QVariant(1.0) << false << false;
    }
    void flagRule() {
        QFETCH(QVariant, stored);
        QFETCH(bool, fallback);
        QFETCH(bool, read);
        // flagFrom is tested on a bare QVariant, with no store involved, so each row checks the
        // type rule alone.
        QCOMPARE(ScanDefaults::flagFrom(stored, fallback), read);
    }

    void countRule_data() {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<qint64>("read");  // with a default of 7
        // Only whole-number types holding a value from 0 up to the 64-bit signed maximum are
        // taken. Zero is kept as 0, not replaced by the default. UINT64_MAX does not fit in
        // qint64, so it reads 7.
        QTest::newRow("absent") << QVariant() << qint64(7);
        QTest::newRow("zero") << QVariant(qint64(0)) << qint64(0);
        QTest::newRow("whole number") << QVariant(qint64(4096)) << qint64(4096);
        QTest::newRow("int") << QVariant(int(3)) << qint64(3);
        QTest::newRow("unsigned") << QVariant(quint64(12)) << qint64(12);
        QTest::newRow("too large") << QVariant(quint64(UINT64_MAX)) << qint64(7);
        QTest::newRow("negative") << QVariant(qint64(-4)) << qint64(7);
        // A double is refused even when it holds a whole number such as 8.0. Digit text such as
        // "1024", a Boolean and a one-element list also fall back to 7.
        QTest::newRow("double") << QVariant(8.0) << qint64(7);
        QTest::newRow("fraction") << QVariant(2.5) << qint64(7);
        QTest::newRow("text of digits") << QVariant(QStringLiteral("1024")) << qint64(7);
        QTest::newRow("other text") << QVariant(QStringLiteral("many")) << qint64(7);
        QTest::newRow("Boolean") << QVariant(true) << qint64(7);
        QTest::newRow("list") << QVariant(QVariantList{1}) << qint64(7);
    }
    void countRule() {
        QFETCH(QVariant, stored);
        QFETCH(qint64, read);
        QCOMPARE(ScanDefaults::countFrom(stored, 7), std::int64_t(read));
    }

    // A stored file keeps its types through a reload: the rule reads what
    // the file gave back, not what was written in this run.
    void storedFileReadsBack_data() {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<qint64>("read");
        QTest::newRow("whole number") << QVariant(qint64(3)) << qint64(3);
        // The thread count's own default is 0, as countKeys shows. So a stored -2 or the text "3"
        // reads as 0 once the file is reloaded.
        QTest::newRow("negative") << QVariant(qint64(-2)) << qint64(0);
        QTest::newRow("text") << QVariant(QStringLiteral("3")) << qint64(0);
    }
    void storedFileReadsBack() {
        QFETCH(QVariant, stored);
        QFETCH(qint64, read);
        defaults().setValue(QStringLiteral("threadCount"), stored);
        const QString file = defaults().storageFile();
        // Writes the value to the file first. Switching to another file and then back makes the
        // store load the file again, so the read below sees the types the file returned.
        defaults().flush();
        defaults().setStorageFile(m_dir.filePath(QStringLiteral("other.json")));
        defaults().setStorageFile(file);
        QCOMPARE(ScanDefaults::read(Count::threads), std::int64_t(read));
    }

    // A picker shows the row of the stored value, and nothing for a value
    // no row holds (which stays in force); a row stores its value, sizes
    // past 32 bits included.
    void pickerRows_data() {
        QTest::addColumn<QString>("list");
        QTest::addColumn<qint64>("stored");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("label");
        // indexOf gives the row holding the stored value, or -1 when no row holds it. For example,
        // 2048 sits in no row of the minimum sizes.
        QTest::newRow("no minimum") << "min" << qint64(0) << 0 << "No minimum";
        QTest::newRow("1 MB") << "min" << qint64(1048576) << 2 << "1 MB";
        QTest::newRow("a size of no row") << "min" << qint64(2048) << -1 << "";
        // 10737418240 is 10 × 1073741824, which is past 2^32 = 4294967296, so this row checks that
        // a picker value is not cut to 32 bits.
        QTest::newRow("10 GB") << "max" << qint64(10737418240) << 3 << "10 GB";
        QTest::newRow("no maximum") << "max" << qint64(0) << 0 << "No maximum";
        QTest::newRow("auto threads") << "threads" << qint64(0) << 0 << "Auto (CPU count)";
        QTest::newRow("16 threads") << "threads" << qint64(16) << 3 << "16 threads (NVMe)";
        QTest::newRow("a thread count of no row") << "threads" << qint64(6) << -1 << "";
    }
    void pickerRows() {
        QFETCH(QString, list);
        QFETCH(qint64, stored);
        QFETCH(int, row);
        QFETCH(QString, label);
        // The data column names the list by text ("min", "max", anything else means threads), and
        // this picks the matching choice list.
        const ChoiceList& choices = list == QStringLiteral("min")   ? ScanChoices::minimumSizes()
                                    : list == QStringLiteral("max") ? ScanChoices::maximumSizes()
                                                                    : ScanChoices::threads();
        QCOMPARE(choices.indexOf(stored), row);
        // QList::value returns an empty string for index -1, which is why the rows for values that
        // no row holds expect a label of "".
        QCOMPARE(choices.labels().value(row), label);
        // A found row must give back exactly the stored value, so picking a row and reading the
        // stored value agree.
        if (row >= 0) QCOMPARE(choices.value(row), std::optional<qint64>(stored));
        // Indices below 0 and one past the last row both give nullopt rather than a value.
        QCOMPARE(choices.value(-1), std::nullopt);
        QCOMPARE(choices.value(int(choices.rows().size())), std::nullopt);
    }
};

// Builds a QCoreApplication without a GUI and runs every private slot of the test object.
QTEST_GUILESS_MAIN(ScanDefaultsTest)
#include "tst_preferences_scandefaults.moc"
