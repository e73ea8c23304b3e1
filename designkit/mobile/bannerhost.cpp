/*
 * Gives each banner data object a fresh UUID and a default icon colour, and snapshots its fields
 * as a map for display. A schedule holds one banner in a slot and republishes that snapshot
 * whenever the slot changes. It also arms a one-shot clock wait from the banner's duration, which
 * empties the slot only if the same banner is still there. Running an action signals the shown
 * banner and, if that banner still fills the slot, empties it.
 */
#include "bannerhost.h"

#include <QUuid>

#include <climits>
#include <cmath>

namespace orvia {

GlassBannerData::GlassBannerData(QObject* parent)
    : QObject(parent), m_id(QUuid::createUuid().toString(QUuid::WithoutBraces)), m_iconColor(0x0A, 0x84, 0xFF) {}

QVariantMap GlassBannerData::snapshot() const {
    return {{QStringLiteral("id"), m_id},
            {QStringLiteral("title"), m_title},
            {QStringLiteral("message"), m_message},
            {QStringLiteral("systemImage"), m_systemImage},
            {QStringLiteral("iconColor"), m_iconColor},
            {QStringLiteral("actionLabel"), m_actionLabel}};
}

namespace mobile {
// Invalid, null, non-numeric or non-finite durations mean no auto-dismiss. Zero or less gives 0. A
// duration whose milliseconds exceed INT_MAX gives none. For example, 2.5 gives 2.5, -1 gives 0,
// and 3e6 seconds (3e9 ms) gives none.
std::optional<double> bannerDismissDelay(const QVariant& duration) {
    if (!duration.isValid() || duration.isNull()) return std::nullopt;
    bool ok = false;
    const double seconds = duration.toDouble(&ok);
    if (!ok || !std::isfinite(seconds)) return std::nullopt;
    if (seconds <= 0) return 0.0;
    if (seconds * 1000 > double(INT_MAX)) return std::nullopt;
    return seconds;
}
}  // namespace mobile

GlassBannerSchedule::~GlassBannerSchedule() {
    if (m_timer != 0) KitClock::instance().cancel(m_timer);
}

void GlassBannerSchedule::setBanner(GlassBannerData* banner) {
    if (banner == m_banner) return;
    if (m_banner) disconnect(m_banner, &QObject::destroyed, this, nullptr);
    m_banner = banner;
    if (banner) {
        // A banner deleted while in the slot leaves it.
        connect(banner, &QObject::destroyed, this, [this] {
            m_banner = nullptr;
            emit bannerChanged();
            update();
        });
    }
    emit bannerChanged();
    update();
}

// The previous wait is cancelled first so it cannot fire for a banner that is no longer shown. The
// wait captures the id rather than the pointer.
void GlassBannerSchedule::update() {
    cancelTimer();
    GlassBannerData* const current = m_banner;
    m_shownBanner = current;
    m_shown = current ? current->snapshot() : QVariantMap();
    emit shownChanged();
    if (!current) return;
    const auto delay = mobile::bannerDismissDelay(current->duration());
    if (!delay) return;
    const QString id = current->id();
    m_timer = KitClock::instance().singleShot(*delay, this, [this, id] {
        m_timer = 0;
        emit pendingChanged();
        // Only the banner this wait was for, if it is still in the slot.
        if (m_banner && m_banner->id() == id) setBanner(nullptr);
    });
    emit pendingChanged();
}

void GlassBannerSchedule::cancelTimer() {
    if (m_timer == 0) return;
    KitClock::instance().cancel(m_timer);
    m_timer = 0;
    emit pendingChanged();
}

// The id must match the banner now shown, so a tap meant for a replaced banner does nothing.
void GlassBannerSchedule::runAction(const QString& id) {
    GlassBannerData* const data = m_shownBanner;
    if (!data || data->id() != id) return;
    emit data->action();
    if (m_banner == data) setBanner(nullptr);
}

}  // namespace orvia
