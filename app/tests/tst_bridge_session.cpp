// The results session behind both the duplicate and the disk-space results,
// each case run for both kinds: the texts of failed opens and queries, and
// reopening saved results.
#include "diskspaceresults.h"
#include "fakeresults.h"
#include "scanresults.h"
#include "spacefixtures.h"
#include "userdefaults.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

using namespace kelvaro::app;
using kelvaro::app::test::FakeResults;

namespace {

const QByteArray kScanOverview = R"({"roots":["/a"],"generated_at":1000,"files_scanned":3,"bytes_scanned":30,
    "duplicate_groups":1,"duplicate_files":2,"space_savings":10,"scan_time_ns":5,"excluded_entries":0,
    "failed_paths":0})";

// Either kind of results, driven alike.
class AnyResults {
public:
    virtual ~AnyResults() = default;
    // Whether an overview came back.
    virtual bool reopen(const QString& path) = 0;
    virtual void openFresh(const QString& path) = 0;
    // The failure text of reading the overview of what is open ("" when it
    // succeeds).
    virtual QString overviewFailure() = 0;
    virtual QString openFailure(const QString& path) = 0;
};

QString failureOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const ResultsFailure& f) {
        return f.message();
    } catch (const DecodeError& e) {
        return QStringLiteral("decoding: ") + e.detail();
    }
    return QString();
}

class Duplicates final : public AnyResults {
public:
    explicit Duplicates(FakeResults& fake) : m_results(fake) {
        fake.answers.insert(QStringLiteral("scan_overview"), kScanOverview);
    }
    bool reopen(const QString& path) override { return m_results.reopenIfPresent(path).result().has_value(); }
    void openFresh(const QString& path) override { m_results.open(path, {QStringLiteral("/a")}).waitForFinished(); }
    QString overviewFailure() override {
        return failureOf([this] { m_results.overview().waitForFinished(); });
    }
    QString openFailure(const QString& path) override {
        return failureOf([&] { m_results.open(path, {QStringLiteral("/a")}).waitForFinished(); });
    }

private:
    ScanResults m_results;
};

class DiskSpace final : public AnyResults {
public:
    explicit DiskSpace(FakeResults& fake) : m_results(fake) {
        fake.answers.insert(QStringLiteral("space_overview"), kelvaro::app::test::overviewJson());
    }
    bool reopen(const QString& path) override { return m_results.reopenIfPresent(path).result().has_value(); }
    void openFresh(const QString& path) override {
        m_results.openResults(path, {QStringLiteral("/data")}).waitForFinished();
    }
    QString overviewFailure() override {
        return failureOf([this] { m_results.readOverview().waitForFinished(); });
    }
    QString openFailure(const QString& path) override {
        return failureOf(
            [&] { m_results.openResults(path, {QStringLiteral("/data")}).waitForFinished(); });
    }

private:
    DiskSpaceResults m_results;
};

std::unique_ptr<AnyResults> resultsOf(const QString& kind, FakeResults& fake) {
    if (kind == QLatin1String("duplicates")) return std::make_unique<Duplicates>(fake);
    return std::make_unique<DiskSpace>(fake);
}

QString overviewCall(const QString& kind) {
    return kind == QLatin1String("duplicates") ? QStringLiteral("scan_overview") : QStringLiteral("space_overview");
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

class BridgeSessionTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_home;
    std::unique_ptr<QTemporaryDir> m_dir;

    QString store() const { return m_dir->filePath(QStringLiteral("last.kvs")); }

    static void addKinds() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("duplicates") << QStringLiteral("duplicates");
        QTest::newRow("disk space") << QStringLiteral("diskSpace");
    }

private slots:
    void initTestCase() {
        QVERIFY(m_home.isValid());
        orvia::UserDefaults::standard().setStorageFile(m_home.filePath(QStringLiteral("defaults.json")));
    }

    void init() {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
    }

    void failureTexts_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("refused");
        QTest::newRow("duplicates") << QStringLiteral("duplicates") << QStringLiteral("Scan results could not be opened.");
        QTest::newRow("disk space") << QStringLiteral("diskSpace")
                                    << QStringLiteral("Disk space scan results could not be opened.");
    }

    // Each kind keeps its own text for a refused file; the others are one.
    void failureTexts() {
        QFETCH(QString, kind);
        QFETCH(QString, refused);
        FakeResults fake;
        auto results = resultsOf(kind, fake);
        QCOMPARE(results->overviewFailure(), QStringLiteral("No scan results are open."));
        results->openFresh(store());
        fake.answers.remove(overviewCall(kind));
        fake.errorText = "index table out of bounds";
        QCOMPARE(results->overviewFailure(), QStringLiteral("index table out of bounds"));
        // An empty text is no text.
        fake.errorText = "";
        QCOMPARE(results->overviewFailure(), QStringLiteral("The scanner failed."));
        fake.failOpen = true;
        QCOMPARE(results->openFailure(store()), refused);
        QCOMPARE(results->overviewFailure(), QStringLiteral("No scan results are open."));
    }

    void reopenSoundFile_data() { addKinds(); }
    void reopenSoundFile() {
        QFETCH(QString, kind);
        FakeResults fake;
        auto results = resultsOf(kind, fake);
        QVERIFY(!results->reopen(store()));  // no file
        QVERIFY(fake.calls().isEmpty());
        QVERIFY(writeFile(store(), "results"));
        QVERIFY(results->reopen(store()));
        QCOMPARE(fake.calls()[0].text, QFile::encodeName(store()) + "|NULL");
        QVERIFY(results->reopen(store()));  // open already: not opened again
        QCOMPARE(fake.callNames().count(QStringLiteral("open_results")), 1);
        QVERIFY(QFileInfo::exists(store()));
    }

    // Refused protected folders say nothing about the file: absent, closed,
    // kept where it is.
    void reopenWithRefusedProtectedFolders_data() { addKinds(); }
    void reopenWithRefusedProtectedFolders() {
        QFETCH(QString, kind);
        FakeResults fake;
        auto results = resultsOf(kind, fake);
        fake.protectedStatus = -1;
        QVERIFY(writeFile(store(), "results"));
        QVERIFY(!results->reopen(store()));
        QVERIFY(fake.callNames().contains(QStringLiteral("close_results")));
        QVERIFY(QFileInfo::exists(store()));
    }

};

QTEST_GUILESS_MAIN(BridgeSessionTest)
#include "tst_bridge_session.moc"
