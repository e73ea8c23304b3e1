// Texts the instruments and the space map show, built here so QML only
// binds: the fullness line, the kit's byte-count text, grouped counts.
#pragma once

#include "formatters.h"

#include <QObject>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>

namespace orvia {

class InstrumentTexts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;
    // "82% full"; halves round away from zero, clamped to 0...100.
    Q_INVOKABLE static QString fullness(double fullness);
    // "72 percent", the segment meter's accessibility value.
    Q_INVOKABLE static QString meterValue(double value);
    Q_INVOKABLE static QString byteCount(double bytes) { return kitByteCount(bytes); }
    // A whole number with the locale's grouping ("1,284"); NaN gives 0.
    Q_INVOKABLE static QString grouped(double count);
    // "1,373 files": the count truncated and grouped.
    Q_INVOKABLE static QString files(double count);
};

}  // namespace orvia
