/*
 * Turns a map written in a QML screen test into a ScanProgress and puts it into a progress model;
 * the type is registered for QML at core application startup.
 */
#include "progresssnapshots.h"

#include <QCoreApplication>
#include <QQmlEngine>

namespace kelvaro::app::test {

ScanProgress ProgressSnapshots::snapshot(const QVariantMap& s) {
    // Missing or non-numeric keys give 0.
    auto count = [&](const char* key) { return s.value(QLatin1String(key)).toULongLong(); };
    ScanProgress p;
    // Unknown phase numbers fall back to idle.
    p.phase = ScanProgress::phaseFromRaw(s.value(QStringLiteral("phase")).toUInt()).value_or(ScanProgress::Phase::idle);
    p.filesFound = count("filesFound");
    p.done = count("done");
    p.total = count("total");
    p.bytesDone = count("bytesDone");
    p.bytesTotal = count("bytesTotal");
    p.stalledMs = count("stalledMs");
    p.unreadable = count("unreadable");
    // Unlike the counts, currentPath stays unset when the key is absent.
    if (s.contains(QStringLiteral("currentPath"))) p.currentPath = s.value(QStringLiteral("currentPath")).toString();
    p.pathIsTail = s.value(QStringLiteral("pathIsTail")).toBool();
    return p;
}

void ProgressSnapshots::show(ScanProgressModel* model, const QVariantMap& fields) {
    if (!model) return;
    // An empty map clears the model's snapshot instead of setting one with all zeros.
    if (fields.isEmpty()) model->setProgress(std::nullopt);
    else model->setProgress(snapshot(fields));
}

}  // namespace kelvaro::app::test

namespace {
void registerProgressSnapshots() {
    qmlRegisterType<kelvaro::app::test::ProgressSnapshots>("KelvaroFixtures", 1, 0, "ProgressSnapshots");
}
}  // namespace

Q_COREAPP_STARTUP_FUNCTION(registerProgressSnapshots)
