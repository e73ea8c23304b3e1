// The timed banner host's slot: what should be on screen, what is, and the
// one pending removal on the kit clock.
#pragma once

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include "kitclock.h"

#include <optional>

namespace orvia {

// One banner a screen assigns to its host. Each object is a banner of its
// own (a fresh id), even when its fields equal another's.
class GlassBannerData : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString id READ id CONSTANT FINAL)
    Q_PROPERTY(QString title MEMBER m_title NOTIFY changed FINAL)
    // Empty: no message.
    Q_PROPERTY(QString message MEMBER m_message NOTIFY changed FINAL)
    Q_PROPERTY(QString systemImage MEMBER m_systemImage NOTIFY changed FINAL)
    // Default: the system blue (invalid: the banner's own default).
    Q_PROPERTY(QColor iconColor MEMBER m_iconColor NOTIFY changed FINAL)
    // Empty: no action button.
    Q_PROPERTY(QString actionLabel MEMBER m_actionLabel NOTIFY changed FINAL)
    // Seconds until the host removes it; default 2.6. undefined or null:
    // it stays until cleared.
    Q_PROPERTY(QVariant duration MEMBER m_duration NOTIFY changed FINAL)

public:
    explicit GlassBannerData(QObject* parent = nullptr);

    QString id() const { return m_id; }
    QString title() const { return m_title; }
    QVariant duration() const { return m_duration; }
    // The fields the banner view shows, with the id.
    QVariantMap snapshot() const;

signals:
    void changed();
    // The action button was used.
    void action();

private:
    QString m_id;
    QString m_title;
    QString m_message;
    QString m_systemImage;
    QColor m_iconColor;
    QString m_actionLabel;
    QVariant m_duration = 2.6;
};

namespace mobile {
// When a banner of `duration` leaves on its own: nothing for no duration,
// an infinite or not-a-number one, or one past a timer's millisecond range;
// 0 for 0 or less (at once); else the seconds.
std::optional<double> bannerDismissDelay(const QVariant& duration);
}  // namespace mobile

// The host's state. `banner` is the owner's slot: the host writes it only to
// clear it (the action was used, or the banner's time ran out while it was
// still the one in the slot). `shown` follows `banner`'s identity, as a copy
// of its fields, so edits in place of the current banner change nothing.
class GlassBannerSchedule : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(orvia::GlassBannerData* banner READ banner WRITE setBanner NOTIFY bannerChanged FINAL)
    // The banner on screen: its snapshot, empty when none.
    Q_PROPERTY(QVariantMap shown READ shown NOTIFY shownChanged FINAL)
    // Whether a removal is pending on the clock.
    Q_PROPERTY(bool pending READ isPending NOTIFY pendingChanged FINAL)

public:
    explicit GlassBannerSchedule(QObject* parent = nullptr) : QObject(parent) {}
    ~GlassBannerSchedule() override;

    GlassBannerData* banner() const { return m_banner; }
    void setBanner(GlassBannerData* banner);
    QVariantMap shown() const { return m_shown; }
    bool isPending() const { return m_timer != 0; }

    // The shown banner's action button: runs the action of the banner the
    // view was built from (by id), then clears the slot.
    Q_INVOKABLE void runAction(const QString& id);

signals:
    void bannerChanged();
    void shownChanged();
    void pendingChanged();

private:
    void update();
    void cancelTimer();

    QPointer<GlassBannerData> m_banner;
    QPointer<GlassBannerData> m_shownBanner;
    QVariantMap m_shown;
    KitClock::TimerId m_timer = 0;
};

}  // namespace orvia
