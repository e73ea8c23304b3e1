// Fixture models for the shell's shots: a main window whose screen models
// hold nothing ("empty") or a full set of scan figures ("full").
#include "fakeshellmodels.h"
#include "homefolder.h"
#include "mainwindowmodel.h"
#include "resultstexts.h"

#include <QCoreApplication>
#include <QQmlEngine>

namespace {

using namespace kelvaro::app;
using namespace kelvaro::app::test;

// A main window model for QML whose three screen models are fakes, kept by raw pointer so fill can
// set their fields after the base class has taken ownership of them.
class SampleWindowModel : public MainWindowModel {
    Q_OBJECT
    Q_PROPERTY(QString fixture READ fixture WRITE setFixture NOTIFY fixtureChanged)

public:
    // Goes through the private constructor so each fake is made once, then both handed to the base
    // and kept as a pointer here.
    explicit SampleWindowModel(QObject* parent = nullptr)
        : SampleWindowModel(new FakeCompareModel, new FakeDuplicatesModel, new FakeDiskSpaceModel, parent) {}

    QString fixture() const { return m_fixture; }
    // Only the name "full" fills the fakes. A return to "empty" changes the name and emits
    // fixtureChanged but leaves filled figures in place. The same name again emits nothing.
    void setFixture(const QString& name) {
        if (name == m_fixture) return;
        m_fixture = name;
        if (name == QLatin1String("full")) fill();
        emit fixtureChanged();
    }

signals:
    void fixtureChanged();

private:
    // The base owns c, d and s from here on; the three pointers are views that stay valid as long
    // as this object lives.
    SampleWindowModel(FakeCompareModel* c, FakeDuplicatesModel* d, FakeDiskSpaceModel* s, QObject* parent)
        : MainWindowModel(ScreenModels{std::unique_ptr<ComparePort>(c), std::unique_ptr<DuplicatesPort>(d),
                                       std::unique_ptr<DiskSpacePort>(s)},
                          parent),
          m_compare(c),
          m_duplicates(d),
          m_disk(s) {}

    void fill() {
        const QString home = userHomeFolder();
        m_duplicates->shown = sampleDuplicateOverview(home);
        m_duplicates->removed = RemovedStatus{2, false};
        SpaceOverviewFacts o = sampleSpaceOverview(home);
        o.removedCount = 14;
        o.removedBytes = 3'400'000'000;
        m_disk->shown = o;
        m_disk->volume = QStringLiteral("Home");
        m_disk->kinds = QList<SpaceSuggestionFacts>{{SpaceSuggestKey::buildOutput, 41, 18'400'000'000},
                                                    {SpaceSuggestKey::caches, 1290, 7'900'000'000},
                                                    {SpaceSuggestKey::partialDownloads, 3, 2'100'000'000},
                                                    {SpaceSuggestKey::staleLargeFiles, 12, 11'600'000'000}};
        m_disk->trayFacts = {3, 5'250'000'000};
        SpaceHistoryFacts h;
        h.mount = QStringLiteral("/home");
        const std::uint64_t used[] = {540, 552, 549, 571, 580, 588};
        std::int64_t t = 1'793'000'000'000;
        // t is advanced before each entry is made, so the entries are a week apart starting one
        // week after the start value. Used values are in gigabytes: 540 gives 540'000'000'000
        // bytes.
        for (auto u : used) h.entries << SpaceHistoryFacts::Entry{t += 7 * 86'400'000, u * 1'000'000'000};
        // The fifth of the six entries, the one before the latest.
        h.previous = h.entries[4].generatedAt;
        const char* grown[] = {"/Projects/app/build",         "/Downloads", "/Movies/Exports", "/.cache/pip",
                               "/Projects/site/node_modules", "/Music",     "/Documents"};
        std::int64_t delta = 4'800'000'000;
        std::int64_t id = 100;
        for (const char* g : grown) {
            h.growth << SpaceHistoryFacts::Change{home + QLatin1String(g),
                                                  id == 103 ? std::nullopt : std::optional<std::int64_t>(id), delta};
            // Each growth is 60 percent of the one before, by integer division: 4'800'000'000,
            // then 2'880'000'000, then 1'728'000'000.
            delta = delta * 6 / 10;
            ++id;
        }
        m_disk->past = h;
        m_compare->move(ScanStatus::complete, 2048);
        // Emitted only after every field is set, so a view reads the whole fixture at once.
        emit m_duplicates->changed();
        emit m_disk->changed();
    }

    QString m_fixture = QStringLiteral("empty");
    FakeCompareModel* m_compare;
    FakeDuplicatesModel* m_duplicates;
    FakeDiskSpaceModel* m_disk;
};

void registerShellSamples() { qmlRegisterType<SampleWindowModel>("KelvaroSamples", 1, 0, "SampleWindowModel"); }

}  // namespace

// Runs the registration at core application startup, before any QML is loaded.
Q_COREAPP_STARTUP_FUNCTION(registerShellSamples)

#include "shellsamples.moc"
