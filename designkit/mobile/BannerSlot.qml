// One place a banner of the host is drawn in while it arrives, stays and
// leaves: it keeps the banner it was given until its exit has ended.
import QtQuick

Item {
    id: slot

    // The banner's snapshot ({ id, title, … }); empty when free.
    property var banner: ({})
    // 0 in place … 1 lifted out above the top edge (and faded).
    property real lift: 1
    readonly property bool occupied: banner.id !== undefined

    signal action(string id)

    function arrive(data: var) {
        leaving.stop()
        slot.banner = data
        slot.lift = 1
        arriving.start()
    }
    function leave(response: real, dampingFraction: real) {
        if (!occupied) return
        arriving.stop()
        leaving.response = response
        leaving.dampingFraction = dampingFraction
        leaving.start()
    }

    visible: occupied
    height: view.implicitHeight
    opacity: 1 - lift

    MobileSpring {
        id: arriving
        target: slot
        property: "lift"
        to: 0
        response: 0.42
        dampingFraction: 0.74
    }
    MobileSpring {
        id: leaving
        target: slot
        property: "lift"
        to: 1
        onFinished: slot.banner = ({})
    }

    GlassBanner {
        id: view
        objectName: "banner"
        width: slot.width
        y: -slot.lift * (view.height + 14)
        title: slot.banner.title ?? ""
        message: slot.banner.message ?? ""
        systemImage: slot.banner.systemImage ?? ""
        iconColor: slot.banner.iconColor ?? "transparent"
        actionLabel: slot.banner.actionLabel ?? ""
        onAction: slot.action(slot.banner.id)
    }
}
