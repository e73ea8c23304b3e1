// The timed banner host (glassBannerHost): lay it over a screen, filling it,
// and bind the screen's banner slot. Assigning a banner drops it in from the
// top (0.42 / 0.74 spring); it lifts out (0.4 / 0.9) after its duration, when
// its action is used or when the owner clears the slot; a newer banner
// replaces it at once. The host clears `banner` itself in the first two
// cases: follow `bannerChanged`.
//   GlassBannerHost { anchors.fill: parent
//       banner: page.banner; onBannerChanged: page.banner = banner }
import QtQuick
import Orvia.mobile

Item {
    id: host

    // The owner's slot; null when empty.
    property alias banner: schedule.banner
    // The banner on screen as a copy of its fields; empty when none.
    readonly property alias shown: schedule.shown
    readonly property alias pending: schedule.pending

    // Which of the two slots holds the current banner.
    property int front: 0

    GlassBannerSchedule {
        id: schedule
        onShownChanged: {
            const current = host.front === 0 ? first : second
            const next = host.front === 0 ? second : first
            if (schedule.shown.id === undefined) {
                current.leave(0.4, 0.9)
            } else if (schedule.shown.id !== current.banner.id) {
                current.leave(0.42, 0.74)
                next.arrive(schedule.shown)
                host.front = 1 - host.front
            }
        }
    }

    BannerSlot {
        id: first
        objectName: "slot0"
        x: 12
        y: 14
        width: host.width - 24
        z: host.front === 0 ? 1 : 0
        onAction: id => schedule.runAction(id)
    }
    BannerSlot {
        id: second
        objectName: "slot1"
        x: 12
        y: 14
        width: host.width - 24
        z: host.front === 1 ? 1 : 0
        onAction: id => schedule.runAction(id)
    }
}
