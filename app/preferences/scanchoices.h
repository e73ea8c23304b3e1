// The choices of a scan's pickers (minimum and maximum file size, threads),
// written once for the scan setup form and the Settings window.
#pragma once

#include "choicelist.h"

#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

namespace kelvaro::app {

class ScanChoices : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(kelvaro::app::ChoiceList minimumSizes READ minimumSizes CONSTANT FINAL)
    Q_PROPERTY(kelvaro::app::ChoiceList maximumSizes READ maximumSizes CONSTANT FINAL)
    Q_PROPERTY(kelvaro::app::ChoiceList threads READ threads CONSTANT FINAL)
public:
    using QObject::QObject;

    // In bytes; 0 is no limit.
    static const ChoiceList& minimumSizes();
    static const ChoiceList& maximumSizes();
    // 0 is one thread per processor.
    static const ChoiceList& threads();
};

}  // namespace kelvaro::app
