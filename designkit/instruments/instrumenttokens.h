// `InstrumentTokens`: the instrument look's named colours, the level ramp
// and the 24-bit colour reader, for C++ and QML.
#pragma once

#include <QColor>
#include <QFont>
#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

namespace orvia {

// The colours are opaque sRGB from 0-255 components; `ghost` is white at
// 15/255. Each is made once.
namespace InstrumentColors {
const QColor& green();        // #4DE659
const QColor& orange();       // #FF942E
const QColor& red();          // #FF3D33
const QColor& magenta();      // #E040FB
const QColor& cyan();         // #38D6F5
const QColor& amber();        // #FFC233
const QColor& panel();        // #0A0F24
const QColor& panelRaised();  // #10162B
const QColor& panelDeep();    // #050608
const QColor& ghost();        // white, 15/255
}  // namespace InstrumentColors

class InstrumentTokens : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QColor green READ green CONSTANT FINAL)
    Q_PROPERTY(QColor orange READ orange CONSTANT FINAL)
    Q_PROPERTY(QColor red READ red CONSTANT FINAL)
    Q_PROPERTY(QColor magenta READ magenta CONSTANT FINAL)
    Q_PROPERTY(QColor cyan READ cyan CONSTANT FINAL)
    Q_PROPERTY(QColor amber READ amber CONSTANT FINAL)
    Q_PROPERTY(QColor panel READ panel CONSTANT FINAL)
    Q_PROPERTY(QColor panelRaised READ panelRaised CONSTANT FINAL)
    Q_PROPERTY(QColor panelDeep READ panelDeep CONSTANT FINAL)
    Q_PROPERTY(QColor ghost READ ghost CONSTANT FINAL)

public:
    using QObject::QObject;

    QColor green() const { return InstrumentColors::green(); }
    QColor orange() const { return InstrumentColors::orange(); }
    QColor red() const { return InstrumentColors::red(); }
    QColor magenta() const { return InstrumentColors::magenta(); }
    QColor cyan() const { return InstrumentColors::cyan(); }
    QColor amber() const { return InstrumentColors::amber(); }
    QColor panel() const { return InstrumentColors::panel(); }
    QColor panelRaised() const { return InstrumentColors::panelRaised(); }
    QColor panelDeep() const { return InstrumentColors::panelDeep(); }
    QColor ghost() const { return InstrumentColors::ghost(); }

    // The opaque colour of 0xRRGGBB; bits above 23 are ignored.
    Q_INVOKABLE static QColor color(double rgb);
    // The green-to-red level ramp at a fraction (clamped to 0...1).
    Q_INVOKABLE static QColor ramp(double fraction);
    // The instruments' title face: the system font at `size` points, light,
    // expanded width.
    Q_INVOKABLE static QFont wideFace(double size);
    // The desktop's named colour for a scheme: "red", "orange", "yellow",
    // "green", "teal", "cyan", "blue", "indigo", "purple", "pink", "gray";
    // gray for any other name.
    Q_INVOKABLE static QColor named(const QString& name, bool dark);
};

}  // namespace orvia
