// The text styles of the kit and their sizes in points.
#pragma once

#include <QFont>
#include <QObject>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>

namespace orvia {

// Sizes are the desktop system's: largeTitle 26, title 22, title2 17,
// title3 15, headline 13 (bold), body 13, callout 12, subheadline 11,
// footnote 10, caption 10, caption2 10. A point here is one device-independent
// pixel, as in the layouts these sizes come from; `font` turns it into a
// QFont of that pixel size (fractions kept, e.g. 12.5).
class TextStyles : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(double largeTitle READ largeTitle CONSTANT FINAL)
    Q_PROPERTY(double title READ title CONSTANT FINAL)
    Q_PROPERTY(double title2 READ title2 CONSTANT FINAL)
    Q_PROPERTY(double title3 READ title3 CONSTANT FINAL)
    Q_PROPERTY(double headline READ headline CONSTANT FINAL)
    Q_PROPERTY(double body READ body CONSTANT FINAL)
    Q_PROPERTY(double callout READ callout CONSTANT FINAL)
    Q_PROPERTY(double subheadline READ subheadline CONSTANT FINAL)
    Q_PROPERTY(double footnote READ footnote CONSTANT FINAL)
    Q_PROPERTY(double caption READ caption CONSTANT FINAL)
    Q_PROPERTY(double caption2 READ caption2 CONSTANT FINAL)

public:
    using QObject::QObject;

    // The size of a style by name; 0 for an unknown name.
    Q_INVOKABLE static double pointSize(const QString& style);
    // Whether the style is drawn bold (headline).
    Q_INVOKABLE static bool isBold(const QString& style);
    // The system font for a style, or at a size in points with a weight
    // (QFont::Weight values; 400 regular, 600 semibold, 700 bold).
    Q_INVOKABLE static QFont font(const QString& style);
    Q_INVOKABLE static QFont systemFont(double points, int weight = 400);
    // A size in points as a QML font.pointSize, for the screen's resolution.
    Q_INVOKABLE static double qtPointSize(double points);

    static double largeTitle() { return 26; }
    static double title() { return 22; }
    static double title2() { return 17; }
    static double title3() { return 15; }
    static double headline() { return 13; }
    static double body() { return 13; }
    static double callout() { return 12; }
    static double subheadline() { return 11; }
    static double footnote() { return 10; }
    static double caption() { return 10; }
    static double caption2() { return 10; }
};

}  // namespace orvia
