// Toasts: their kinds, surfaces and look, the presenter's anchors and
// transitions, the presenter's countdown and swipe rule, and the copy
// button's confirmation.
#pragma once

#include <QColor>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include "kitclock.h"

namespace orvia {

namespace ToastKinds {
Q_NAMESPACE
QML_NAMED_ELEMENT(ToastKind)
enum class ToastKind { Info, Success, Warning, Error };
Q_ENUM_NS(ToastKind)
}  // namespace ToastKinds
using ToastKinds::ToastKind;

namespace ToastSurfaces {
Q_NAMESPACE
QML_NAMED_ELEMENT(ToastSurface)
enum class ToastSurface { Glass, Material, Floater, Tinted };
Q_ENUM_NS(ToastSurface)
}  // namespace ToastSurfaces
using ToastSurfaces::ToastSurface;

namespace ToastAnchors {
Q_NAMESPACE
QML_NAMED_ELEMENT(ToastAnchor)
enum class ToastAnchor { Top, TopTrailing, Bottom, BottomTrailing, Center };
Q_ENUM_NS(ToastAnchor)
}  // namespace ToastAnchors
using ToastAnchors::ToastAnchor;

namespace ToastTransitions {
Q_NAMESPACE
QML_NAMED_ELEMENT(ToastTransition)
enum class ToastTransition { Slide, Scale, Pop, Blur, Flip };
Q_ENUM_NS(ToastTransition)
}  // namespace ToastTransitions
using ToastTransitions::ToastTransition;

namespace toasts {
// Raw values are the case names ("info", "topTrailing", "flip").
QString rawValue(ToastKind kind);
QString rawValue(ToastSurface surface);
QString rawValue(ToastAnchor anchor);
QString rawValue(ToastTransition transition);
QString systemImage(ToastKind kind);
QColor tint(ToastKind kind, bool dark);
// The kind's raw value capitalised: "Warning".
QString kindTitle(ToastKind kind);
// The demo's toast title: "Warning #3".
QString demoTitle(ToastKind kind, int number);
// A swipe dismisses past 30 points up or down, or 40 sideways.
bool swipeDismisses(double dx, double dy);
// Where the slide transition enters from: "top", "bottom" or "trailing".
QString slideEdge(ToastAnchor anchor);
}  // namespace toasts

// The look of a toast; default-constructed it is the standard look.
class ToastStyle {
    Q_GADGET
    QML_VALUE_TYPE(toastStyle)
    // A ToastSurface value.
    Q_PROPERTY(int surface READ surfaceValue WRITE setSurfaceValue FINAL)
    Q_PROPERTY(double cornerRadius MEMBER cornerRadius FINAL)
    Q_PROPERTY(double paddingH MEMBER paddingH FINAL)
    Q_PROPERTY(double paddingV MEMBER paddingV FINAL)
    Q_PROPERTY(double maxWidth MEMBER maxWidth FINAL)
    Q_PROPERTY(double iconSize MEMBER iconSize FINAL)
    Q_PROPERTY(double shadowRadius MEMBER shadowRadius FINAL)
    Q_PROPERTY(bool showIcon MEMBER showIcon FINAL)
    Q_PROPERTY(bool showRail MEMBER showRail FINAL)
    Q_PROPERTY(bool showClose MEMBER showClose FINAL)
    // Replaces the kind's colour; invalid (default) for none.
    Q_PROPERTY(QColor accent MEMBER accent FINAL)

public:
    ToastSurface surface = ToastSurface::Glass;
    double cornerRadius = 16;
    double paddingH = 16;
    double paddingV = 12;
    double maxWidth = 360;
    double iconSize = 20;
    double shadowRadius = 12;
    bool showIcon = true;
    bool showRail = true;
    bool showClose = true;
    QColor accent;

    int surfaceValue() const { return int(surface); }
    void setSurfaceValue(int value) {
        if (value >= int(ToastSurface::Glass) && value <= int(ToastSurface::Tinted)) surface = ToastSurface(value);
    }

    friend bool operator==(const ToastStyle& a, const ToastStyle& b);
    friend bool operator!=(const ToastStyle& a, const ToastStyle& b) { return !(a == b); }
};

// Toast values for QML. A toast is a plain object { id, kind, title } with
// the optional `message`, `actionIcon` and `actionCopies` present only when
// set; `make` gives it a fresh id.
class Toasts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit Toasts(QObject* parent = nullptr) : QObject(parent) {}

    Q_INVOKABLE static QVariantMap make(orvia::ToastKinds::ToastKind kind, const QString& title,
                                        const QVariant& message = QVariant(), const QVariant& actionIcon = QVariant(),
                                        const QVariant& actionCopies = QVariant());
    Q_INVOKABLE static QString systemImage(orvia::ToastKinds::ToastKind kind) { return toasts::systemImage(kind); }
    Q_INVOKABLE static QColor tint(orvia::ToastKinds::ToastKind kind, bool dark) { return toasts::tint(kind, dark); }
    // The toast colour: the style's accent when valid, else the kind's.
    Q_INVOKABLE static QColor toastColor(const orvia::ToastStyle& style, orvia::ToastKinds::ToastKind kind, bool dark);
    Q_INVOKABLE static QString kindTitle(orvia::ToastKinds::ToastKind kind) { return toasts::kindTitle(kind); }
    Q_INVOKABLE static QString demoTitle(orvia::ToastKinds::ToastKind kind, int number) {
        return toasts::demoTitle(kind, number);
    }
    Q_INVOKABLE static bool swipeDismisses(double dx, double dy) { return toasts::swipeDismisses(dx, dy); }
    Q_INVOKABLE static QString slideEdge(orvia::ToastAnchors::ToastAnchor anchor) { return toasts::slideEdge(anchor); }
    Q_INVOKABLE static orvia::ToastStyle standardStyle() { return {}; }
    Q_INVOKABLE static QColor confirmationGreen(bool dark);
};

// The presenter's state: the one toast shown (an object from `Toasts.make`,
// or null) and its countdown on the kit clock. A new id restarts the full
// `onScreen`; an older countdown never clears a newer toast.
class ToastPresenter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // Default null.
    Q_PROPERTY(QVariant toast READ toast WRITE setToast NOTIFY toastChanged FINAL)
    // Seconds; default 2.5.
    Q_PROPERTY(double onScreen READ onScreen WRITE setOnScreen NOTIFY onScreenChanged FINAL)
    // Default true.
    Q_PROPERTY(bool autoDismiss READ autoDismiss WRITE setAutoDismiss NOTIFY autoDismissChanged FINAL)
    // The shown toast's id, "" when none.
    Q_PROPERTY(QString shownId READ shownId NOTIFY toastChanged FINAL)

public:
    explicit ToastPresenter(QObject* parent = nullptr) : QObject(parent) {}
    ~ToastPresenter() override;

    QVariant toast() const { return m_toast; }
    void setToast(const QVariant& toast);
    double onScreen() const { return m_onScreen; }
    void setOnScreen(double seconds);
    bool autoDismiss() const { return m_autoDismiss; }
    void setAutoDismiss(bool autoDismiss);
    QString shownId() const { return m_shownId; }

    // Close button, swipe or countdown: the binding goes back to null.
    Q_INVOKABLE void dismiss();
    // The end of a drag on the card.
    Q_INVOKABLE void swipeEnded(double dx, double dy);
    // The host left the screen: a pending countdown ends early.
    Q_INVOKABLE void hostHidden();

signals:
    void toastChanged();
    void onScreenChanged();
    void autoDismissChanged();

private:
    void startCountdown();
    void countdownEnded(const QString& id);

    QVariant m_toast;
    QString m_shownId;
    double m_onScreen = 2.5;
    bool m_autoDismiss = true;
    KitClock::TimerId m_timer = 0;
};

// The copy button's confirmation: `copy` writes the text (when there is
// one) to the clipboard and shows the confirmation for 1.5 s from that
// click; every click starts its own reset.
class ToastCopyConfirmation : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool didAction READ didAction NOTIFY didActionChanged FINAL)

public:
    explicit ToastCopyConfirmation(QObject* parent = nullptr) : QObject(parent) {}

    bool didAction() const { return m_didAction; }
    Q_INVOKABLE void copy(const QVariant& text);

signals:
    void didActionChanged();

private:
    void setDidAction(bool value);
    bool m_didAction = false;
};

}  // namespace orvia

Q_DECLARE_METATYPE(orvia::ToastStyle)
