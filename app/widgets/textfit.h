// How wide a one-line text is laid out so that it shows whole. Layouts put
// items on whole pixels: a text held to its fractional natural width comes
// out a fraction narrower, and a middle elision then cuts it far below the
// room it has ("gi…an" for "git-man", "…" for "xvfb").
#pragma once

#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

namespace kelvaro::app {

// The natural width rounded up to a whole pixel; none (0) for a negative or
// unknown width. Values within a thousandth above a whole pixel stay there,
// so a width that is already whole apart from rounding noise does not grow.
double wholeTextWidth(double implicitWidth);

class TextFit : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;
    Q_INVOKABLE static double whole(double implicitWidth) { return wholeTextWidth(implicitWidth); }
};

}  // namespace kelvaro::app
