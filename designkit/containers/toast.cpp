#include "toast.h"

#include "platformcolors.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QJSValue>
#include <QUuid>

#include <cmath>

namespace orvia {

namespace toasts {

QString rawValue(ToastKind kind) {
    switch (kind) {
    case ToastKind::Info: return QStringLiteral("info");
    case ToastKind::Success: return QStringLiteral("success");
    case ToastKind::Warning: return QStringLiteral("warning");
    case ToastKind::Error: return QStringLiteral("error");
    }
    return {};
}

QString rawValue(ToastSurface surface) {
    switch (surface) {
    case ToastSurface::Glass: return QStringLiteral("glass");
    case ToastSurface::Material: return QStringLiteral("material");
    case ToastSurface::Floater: return QStringLiteral("floater");
    case ToastSurface::Tinted: return QStringLiteral("tinted");
    }
    return {};
}

QString rawValue(ToastAnchor anchor) {
    switch (anchor) {
    case ToastAnchor::Top: return QStringLiteral("top");
    case ToastAnchor::TopTrailing: return QStringLiteral("topTrailing");
    case ToastAnchor::Bottom: return QStringLiteral("bottom");
    case ToastAnchor::BottomTrailing: return QStringLiteral("bottomTrailing");
    case ToastAnchor::Center: return QStringLiteral("center");
    }
    return {};
}

QString rawValue(ToastTransition transition) {
    switch (transition) {
    case ToastTransition::Slide: return QStringLiteral("slide");
    case ToastTransition::Scale: return QStringLiteral("scale");
    case ToastTransition::Pop: return QStringLiteral("pop");
    case ToastTransition::Blur: return QStringLiteral("blur");
    case ToastTransition::Flip: return QStringLiteral("flip");
    }
    return {};
}

QString systemImage(ToastKind kind) {
    switch (kind) {
    case ToastKind::Info: return QStringLiteral("info.circle.fill");
    case ToastKind::Success: return QStringLiteral("checkmark.circle.fill");
    case ToastKind::Warning: return QStringLiteral("exclamationmark.triangle.fill");
    case ToastKind::Error: return QStringLiteral("xmark.octagon.fill");
    }
    return {};
}

QColor tint(ToastKind kind, bool dark) {
    switch (kind) {
    case ToastKind::Info: return systemColor(SystemColor::Blue, dark);
    case ToastKind::Success: return systemColor(SystemColor::Green, dark);
    case ToastKind::Warning: return systemColor(SystemColor::Orange, dark);
    case ToastKind::Error: return systemColor(SystemColor::Red, dark);
    }
    return {};
}

QString kindTitle(ToastKind kind) {
    const QString raw = rawValue(kind);
    return raw.left(1).toUpper() + raw.mid(1);
}

QString demoTitle(ToastKind kind, int number) {
    return kindTitle(kind) + QStringLiteral(" #") + QString::number(number);
}

bool swipeDismisses(double dx, double dy) { return std::abs(dy) > 30 || std::abs(dx) > 40; }

QString slideEdge(ToastAnchor anchor) {
    switch (anchor) {
    case ToastAnchor::Top:
    case ToastAnchor::Center: return QStringLiteral("top");
    case ToastAnchor::Bottom: return QStringLiteral("bottom");
    case ToastAnchor::TopTrailing:
    case ToastAnchor::BottomTrailing: return QStringLiteral("trailing");
    }
    return QStringLiteral("top");
}

}  // namespace toasts

bool operator==(const ToastStyle& a, const ToastStyle& b) {
    return a.surface == b.surface && a.cornerRadius == b.cornerRadius && a.paddingH == b.paddingH &&
           a.paddingV == b.paddingV && a.maxWidth == b.maxWidth && a.iconSize == b.iconSize &&
           a.shadowRadius == b.shadowRadius && a.showIcon == b.showIcon && a.showRail == b.showRail &&
           a.showClose == b.showClose && a.accent.isValid() == b.accent.isValid() &&
           (!a.accent.isValid() || a.accent == b.accent);
}

QVariantMap Toasts::make(ToastKind kind, const QString& title, const QVariant& message, const QVariant& actionIcon,
                         const QVariant& actionCopies) {
    QVariantMap toast{
        {QStringLiteral("id"), QUuid::createUuid().toString(QUuid::WithoutBraces)},
        {QStringLiteral("kind"), int(kind)},
        {QStringLiteral("title"), title},
    };
    const auto put = [&](const char* key, const QVariant& v) {
        if (v.isValid() && !v.isNull()) toast.insert(QString::fromLatin1(key), v.toString());
    };
    put("message", message);
    put("actionIcon", actionIcon);
    put("actionCopies", actionCopies);
    return toast;
}

QColor Toasts::toastColor(const ToastStyle& style, ToastKind kind, bool dark) {
    return style.accent.isValid() ? style.accent : toasts::tint(kind, dark);
}

QColor Toasts::confirmationGreen(bool dark) { return systemColor(SystemColor::Green, dark); }

namespace {
QString idOf(const QVariant& toast) {
    if (!toast.isValid() || toast.isNull()) return {};
    if (toast.metaType() == QMetaType::fromType<QJSValue>())
        return toast.value<QJSValue>().property(QStringLiteral("id")).toString();
    return toast.toMap().value(QStringLiteral("id")).toString();
}
}  // namespace

ToastPresenter::~ToastPresenter() {
    if (m_timer) KitClock::instance().cancel(m_timer);
}

void ToastPresenter::setToast(const QVariant& toast) {
    const QVariant value = toast.isNull() ? QVariant() : toast;
    const QString newId = idOf(value);
    const bool idChanged = newId != m_shownId;
    if (!idChanged && value == m_toast) return;
    m_toast = value;
    m_shownId = newId;
    emit toastChanged();
    if (idChanged) startCountdown();
}

void ToastPresenter::setOnScreen(double seconds) {
    if (m_onScreen == seconds) return;
    m_onScreen = seconds;
    emit onScreenChanged();
}

void ToastPresenter::setAutoDismiss(bool autoDismiss) {
    if (m_autoDismiss == autoDismiss) return;
    m_autoDismiss = autoDismiss;
    emit autoDismissChanged();
}

void ToastPresenter::dismiss() { setToast(QVariant()); }

void ToastPresenter::swipeEnded(double dx, double dy) {
    if (toasts::swipeDismisses(dx, dy)) dismiss();
}

void ToastPresenter::hostHidden() {
    if (!m_timer) return;
    KitClock::instance().cancel(m_timer);
    m_timer = 0;
    countdownEnded(m_shownId);
}

void ToastPresenter::startCountdown() {
    // The pending countdown belongs to an older toast: cancelled, it leaves
    // the new one alone.
    if (m_timer) KitClock::instance().cancel(m_timer);
    m_timer = 0;
    if (m_shownId.isEmpty() || !m_autoDismiss) return;
    const QString id = m_shownId;
    if (m_onScreen <= 0) {
        countdownEnded(id);
        return;
    }
    m_timer = KitClock::instance().singleShot(m_onScreen, this, [this, id] {
        m_timer = 0;
        countdownEnded(id);
    });
}

void ToastPresenter::countdownEnded(const QString& id) {
    if (m_shownId.isEmpty() || m_shownId != id) return;
    dismiss();
}

void ToastCopyConfirmation::copy(const QVariant& text) {
    if (text.isValid() && !text.isNull()) {
        if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
            QClipboard* clipboard = app->clipboard();
            clipboard->clear();
            clipboard->setText(text.toString());
        }
    }
    setDidAction(true);
    KitClock::instance().singleShot(1.5, this, [this] { setDidAction(false); });
}

void ToastCopyConfirmation::setDidAction(bool value) {
    if (m_didAction == value) return;
    m_didAction = value;
    emit didActionChanged();
}

}  // namespace orvia
