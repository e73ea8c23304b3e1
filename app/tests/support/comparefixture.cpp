#include "comparefixture.h"

#include "compareresult.h"

#include <QCoreApplication>
#include <QQmlEngine>

namespace kelvaro::app::test {

CompareFixture::CompareFixture(QObject* parent) : QObject(parent) {
    // A cancel reaches the engine only once the handle is published, after
    // the roots are added: a new run starts uncancelled.
    m_engine.onAddRoot = [this] { m_engine.cancelled = false; };
    useSampleReport();
}

CompareFixture::~CompareFixture() {
    // Never leave a run waiting inside the engine.
    if (m_engine.runGate) m_engine.runGate->release.release(m_held + 16);
}

void CompareFixture::useSampleReport() { useResult(sampleResult()); }

void CompareFixture::useSampleReportWithUnread() {
    CompareResult r = sampleResult();
    r.unreadInA = {{ScanSkipReason::denied, QStringLiteral("private"), true},
                   {ScanSkipReason::unreadable, QStringLiteral("docs/drafts/notes.md"), false}};
    r.unreadInB = {{ScanSkipReason::denied, QStringLiteral("private"), true}};
    useResult(r);
}

void CompareFixture::useResult(const CompareResult& r) {
    m_report = encodeCompareResult(r).toUtf8();
    m_engine.report = m_report.constData();
}

CompareResult CompareFixture::sampleResult() const {
    CompareResult r;
    r.folderA = m_vm.folderA();
    r.folderB = m_vm.folderB();
    r.identical = {"README.md",
                   "docs/guide.md",
                   "docs/img/logo.png",
                   "src/main.cpp",
                   "src/util/strings.cpp",
                   "src/util/strings.h",
                   "package.json",
                   ".gitignore",
                   "archive.tar.gz",
                   "tools/Build.PY",
                   "assets/fonts/web/woff/Inter.woff2"};
    r.onlyInA = {"build/output.log", "docs/img/old-banner.png", "notes.txt"};
    r.onlyInB = {"CHANGELOG.md", "src/util/format.py"};
    r.modified = {"src/config.yaml", "Cargo.lock"};
    r.summary = {r.identical.size(), r.onlyInA.size(), r.onlyInB.size(), r.modified.size()};
    return r;
}

void CompareFixture::useEmptyReport() {
    m_report = encodeCompareResult(CompareResult{QString(), QString(), true, {}, {}, {}, {}, {}, {}, {}}).toUtf8();
    m_engine.report = m_report.constData();
}

void CompareFixture::useReport(const QString& json) {
    m_report = json.toUtf8();
    m_engine.report = m_report.constData();
}

void CompareFixture::failRuns() { m_engine.report = nullptr; }

void CompareFixture::refuseFolder(const QString& path, int code) { m_engine.rootStates.insert(path, code); }

void CompareFixture::holdRuns() {
    if (!m_engine.runGate) m_engine.runGate = std::make_shared<FakeEngine::Gate>();
}

void CompareFixture::waitForHeldRun(int files, const QString& path) {
    m_engine.record.phase = 1;
    m_engine.record.files_found = std::uint64_t(files);
    m_engine.path = path.toUtf8();
    m_engine.runGate->entered.acquire();
    ++m_held;
    m_vm.pollProgress();
}

void CompareFixture::releaseRun() {
    if (m_held <= 0) return;
    --m_held;
    m_engine.runGate->release.release();
}

int CompareFixture::runCount() const { return int(m_engine.calls.count(QStringLiteral("report"))); }

void CompareFixture::registerTypes() { qmlRegisterType<CompareFixture>("KelvaroFixtures", 1, 0, "CompareFixture"); }

}  // namespace kelvaro::app::test

namespace {
void registerCompareFixture() { kelvaro::app::test::CompareFixture::registerTypes(); }
}  // namespace

Q_COREAPP_STARTUP_FUNCTION(registerCompareFixture)
