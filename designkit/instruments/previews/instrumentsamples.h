// `InstrumentSamples`: the sample volume the instruments' previews share,
// as QML values.
#pragma once

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace orvia {

class InstrumentSamples : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;
    // The sample volume of 10^12 bytes: { name, size, color } for Media,
    // Code, Applications, Archives and Other.
    Q_INVOKABLE static QVariantList volumeParts();
    // The parts bar's sample: each volume part as { id, fraction, color },
    // then "outside" at 0.04 in white 0.42.
    Q_INVOKABLE static QVariantList partsBarSample();
    // The category list's sample: each volume part as a share with its file
    // count ("1,373 files") as detail.
    Q_INVOKABLE static QVariantList categoryShareSample();
};

}  // namespace orvia
