/*
 * Keeps one process-wide colour scheme and three accessibility switches, and recomputes the
 * effective scheme when the application's choice, the portal's preference or the application
 * palette changes. Every path ends in recompute, which compares against the last emitted pair of
 * effective and system schemes and emits colorSchemeChanged only on a difference. Portal values
 * come from the asynchronous Read started by watchPortal or from SettingChanged signals; both are
 * unwrapped by portalSchemeFromReply and normalised by setPortalScheme. Palette changes arrive
 * through the application-wide event filter that the constructor installs.
 */
#include "appearance.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QEvent>
#include <QGuiApplication>
#include <QPalette>

namespace orvia {
namespace {

const QString kPortalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kPortalInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString kAppearanceGroup = QStringLiteral("org.freedesktop.appearance");
const QString kColorSchemeKey = QStringLiteral("color-scheme");

}  // namespace

int Appearance::portalSchemeFromReply(const QVariant& reply) {
    QVariant v = reply;
    // Unwraps at most three nested QDBusVariant layers. For example, a reply holding a
    // QDBusVariant that holds another around uint 1 unwraps twice and gives 1.
    for (int depth = 0; depth < 3 && v.metaType() == QMetaType::fromType<QDBusVariant>(); ++depth)
        v = v.value<QDBusVariant>().variant();
    bool ok = false;
    const uint u = v.toUInt(&ok);
    // Anything toUInt cannot convert gives 0, which setPortalScheme treats as no preference.
    return ok ? static_cast<int>(u) : 0;
}

Appearance::Appearance(QObject* parent) : QObject(parent) {
    // Without an application object no filter is installed, so palette changes never reach
    // recompute.
    if (qApp) qApp->installEventFilter(this);
    // m_effective starts empty and next is always "light" or "dark", so this first call always
    // stores a scheme and emits once.
    recompute();
}

Appearance& Appearance::instance() {
    // Made on first call and kept for the rest of the process.
    static Appearance* a = new Appearance(nullptr);
    return *a;
}

QString Appearance::colorScheme() const { return m_effective; }

QString Appearance::systemScheme() const {
    // A portal preference beats the palette; the palette is consulted only when the portal states
    // none.
    if (m_portal == PortalPreferDark) return QStringLiteral("dark");
    if (m_portal == PortalPreferLight) return QStringLiteral("light");
    const QColor window = QGuiApplication::palette().color(QPalette::Window);
    // Lightness below 0.5 counts as dark. For example, a window colour of #202020 has lightness of
    // about 0.13, so it gives "dark".
    return window.lightnessF() < 0.5 ? QStringLiteral("dark") : QStringLiteral("light");
}

void Appearance::recompute() {
    // systemScheme shares the signal, so a change of either is a change.
    const QString system = systemScheme();
    const QString next = m_preferred.isEmpty() ? system : m_preferred;
    // Comparing the system scheme too means a preferred "light" with the system going from light
    // to dark still emits, because systemScheme changed.
    if (next == m_effective && system == m_system) return;
    m_effective = next;
    m_system = system;
    emit colorSchemeChanged();
}

void Appearance::setPreferredScheme(const QString& scheme) {
    // Any other string, including "Dark" in a different case, becomes empty, which means follow
    // the system.
    const QString s = (scheme == QLatin1String("light") || scheme == QLatin1String("dark")) ? scheme : QString();
    if (s == m_preferred) return;
    m_preferred = s;
    emit preferredSchemeChanged();
    recompute();
}

void Appearance::setReduceMotion(bool on) {
    if (on == m_reduceMotion) return;
    m_reduceMotion = on;
    emit reduceMotionChanged();
}

void Appearance::setReduceTransparency(bool on) {
    if (on == m_reduceTransparency) return;
    m_reduceTransparency = on;
    emit reduceTransparencyChanged();
}

void Appearance::setIncreasedContrast(bool on) {
    if (on == m_increasedContrast) return;
    m_increasedContrast = on;
    emit increasedContrastChanged();
}

void Appearance::setPortalScheme(int value) {
    // Values outside 1 and 2, such as 3 or -1, fold into no preference.
    if (value != PortalPreferDark && value != PortalPreferLight) value = PortalNoPreference;
    if (value == m_portal) return;
    m_portal = value;
    recompute();
}

bool Appearance::eventFilter(QObject* watched, QEvent* event) {
    if (watched == qApp && event->type() == QEvent::ApplicationPaletteChange) recompute();
    // The event is never consumed, so other receivers still get the palette change.
    return QObject::eventFilter(watched, event);
}

void Appearance::watchPortal() {
    // The flag is set before the bus check, so a call made without a session bus is not retried
    // later.
    if (m_watching) return;
    m_watching = true;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return;
    bus.connect(kPortalService, kPortalPath, kPortalInterface, QStringLiteral("SettingChanged"), this,
                SLOT(onPortalSettingChanged(QString, QString, QDBusVariant)));
    QDBusMessage read = QDBusMessage::createMethodCall(kPortalService, kPortalPath, kPortalInterface,
                                                       QStringLiteral("Read"));
    read << kAppearanceGroup << kColorSchemeKey;
    // Asynchronous, so a missing or slow portal never holds up the start.
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(read, 2000), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* w) {
        QDBusPendingReply<QVariant> reply = *w;
        if (!reply.isError()) setPortalScheme(portalSchemeFromReply(reply.value()));
        // The watcher is released after this slot returns.
        w->deleteLater();
    });
}

void Appearance::onPortalSettingChanged(const QString& group, const QString& key, const QDBusVariant& value) {
    // Other portal settings are ignored.
    if (group == kAppearanceGroup && key == kColorSchemeKey) setPortalScheme(portalSchemeFromReply(value.variant()));
}

}  // namespace orvia
