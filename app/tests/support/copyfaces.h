// CopyFaces of `import KelvaroFixtures`: makes the face of one copy from the
// fields a screen test writes, for a copy row shown on its own.
#pragma once

#include "groupdetailface.h"

#include <QObject>
#include <QVariantMap>

namespace kelvaro::app::test {

class CopyFaces : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // {path, title, dateLine, kept, isProtected, tickable, ticked, badge};
    // missing fields are empty or false.
    Q_INVOKABLE static kelvaro::app::CopyFace make(const QVariantMap& fields);
};

}  // namespace kelvaro::app::test
