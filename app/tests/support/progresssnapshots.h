// ProgressSnapshots of `import KelvaroFixtures`: puts a progress snapshot
// written in a screen test into a progress model.
#pragma once

#include "scanprogressmodel.h"

#include <QObject>
#include <QVariantMap>

namespace kelvaro::app::test {

class ProgressSnapshots : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // The snapshot {phase, filesFound, done, total, bytesDone, bytesTotal,
    // stalledMs, unreadable, currentPath, pathIsTail}; missing fields are 0,
    // false or absent. An empty map clears the model's snapshot.
    Q_INVOKABLE static void show(kelvaro::app::ScanProgressModel* model, const QVariantMap& fields);
    static ScanProgress snapshot(const QVariantMap& fields);
};

}  // namespace kelvaro::app::test
