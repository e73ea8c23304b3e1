// The rules of the phone-style glass controls: drawer, selection, dots,
// percentages, labels and sizes, as pure functions for QML and tests.
#pragma once

#include <QColor>
#include <QLocale>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace orvia {

namespace mobile {

// The drawer's release: how far a drag counts as a throw, and how much of
// the release velocity (points per second) joins its translation. A quick
// 10-point flick at 500 pt/s predicts 10 + 125 points.
inline constexpr double kDrawerThrowThreshold = 18;
inline constexpr double kDrawerVelocitySeconds = 0.25;

// Where a drag would come to rest: translation + velocity × τ.
double predictedEnd(double translation, double velocity);
// The drawer's state after a drag whose predicted vertical end is `dy`
// (down positive): above the threshold up opens, down closes, else the
// state stays, whatever it was.
bool drawerAfterDrag(bool expanded, double dy);

// Whether item `index` of `count` is the selected one (out of range: none).
bool isSelected(int index, int selection, int count);
// The compact tab bar's symbol: the selected item's, "circle" out of range.
QString compactSymbol(const QStringList& symbols, int selection);

// Page dots: at least one dot; "Page 2 of 4" for current 1 of 4.
int pageDotCount(int total);
QString pageLabel(int current, int total);

// A fraction as whole percents in `locale` ("64%" for 0.644 in English).
QString percentText(double fraction, const QLocale& locale);
// Width of the progress fill on a track of `track` points; a negative
// fraction draws nothing, above 1 runs past the track.
double progressFillWidth(double fraction, double track);

// "Connected to <node>" or "<node>, not connected".
QString linkPillLabel(const QString& node, bool live);
// A shell glyph of side `size`: its symbol (0.42 ×) and corner (0.3 ×).
double glyphSymbolSize(double size);
double glyphCornerRadius(double size);

// A system colour by name: the kit's named colours ("blue", "green",
// "orange", "purple", "teal", …) and the few more the phone screens use
// ("yellow", "cyan", "gray"); invalid for an unknown name.
QColor systemColor(const QString& name, bool dark);
// A tinted title or value on a glass control: `ink`, moved towards white
// (dark) or black (light) until it reads at 4.5:1 on the glass as it comes
// out over a bright backdrop: a blue-grey #565A82 in dark, #EFEFF0 in light.
QColor inkOnGlass(const QColor& ink, bool dark);
// A status chip's fill: the status colour at 0.75, darkened towards black
// where white words on it would read under 4.5:1 with the chip laid on
// white, the lightest ground it can meet (light green, orange, yellow);
// on any darker ground they read better still. An invalid colour is gray.
inline constexpr double kStatusChipFillOpacity = 0.75;
QColor statusChipFill(const QColor& status);

// The demos' numbered texts.
QString routeMessage(int counter);  // "A faster route is available · #3"
QString resultTitle(int index);     // "Result 1" for index 0
QString rowTitle(int index);        // "Row 1" for index 0

}  // namespace mobile

// The rules above for QML.
class MobileGlass : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(double drawerThrowThreshold READ drawerThrowThreshold CONSTANT FINAL)
    Q_PROPERTY(double drawerVelocitySeconds READ drawerVelocitySeconds CONSTANT FINAL)

public:
    using QObject::QObject;

    static double drawerThrowThreshold() { return mobile::kDrawerThrowThreshold; }
    static double drawerVelocitySeconds() { return mobile::kDrawerVelocitySeconds; }

    Q_INVOKABLE static double predictedEnd(double translation, double velocity) {
        return mobile::predictedEnd(translation, velocity);
    }
    Q_INVOKABLE static bool drawerAfterDrag(bool expanded, double dy) { return mobile::drawerAfterDrag(expanded, dy); }
    Q_INVOKABLE static bool isSelected(int index, int selection, int count) {
        return mobile::isSelected(index, selection, count);
    }
    // `items`: the tab items (objects with `systemImage`).
    Q_INVOKABLE static QString compactSymbol(const QVariantList& items, int selection);
    // Whether two segment values are equal (numbers, texts, enumerations).
    Q_INVOKABLE static bool sameValue(const QVariant& a, const QVariant& b);
    Q_INVOKABLE static int pageDotCount(int total) { return mobile::pageDotCount(total); }
    Q_INVOKABLE static QString pageLabel(int current, int total) { return mobile::pageLabel(current, total); }
    // In the user's locale.
    Q_INVOKABLE static QString percentText(double fraction);
    Q_INVOKABLE static double progressFillWidth(double fraction, double track) {
        return mobile::progressFillWidth(fraction, track);
    }
    Q_INVOKABLE static QString linkPillLabel(const QString& node, bool live) {
        return mobile::linkPillLabel(node, live);
    }
    Q_INVOKABLE static double glyphSymbolSize(double size) { return mobile::glyphSymbolSize(size); }
    Q_INVOKABLE static double glyphCornerRadius(double size) { return mobile::glyphCornerRadius(size); }
    Q_INVOKABLE static QColor inkOnGlass(const QColor& ink, bool dark) { return mobile::inkOnGlass(ink, dark); }
    Q_INVOKABLE static QColor systemColor(const QString& name, bool dark) { return mobile::systemColor(name, dark); }
    Q_INVOKABLE static QColor statusChipFill(const QColor& status) { return mobile::statusChipFill(status); }
    // A control's write of its own property on user action: through the
    // property's setter, so a binding the owner put on it stays and
    // follows the owner's state once the owner has taken the new value.
    Q_INVOKABLE static void write(QObject* target, const QString& property, const QVariant& value);
    Q_INVOKABLE static QString routeMessage(int counter) { return mobile::routeMessage(counter); }
    Q_INVOKABLE static QString resultTitle(int index) { return mobile::resultTitle(index); }
    Q_INVOKABLE static QString rowTitle(int index) { return mobile::rowTitle(index); }
};

}  // namespace orvia
