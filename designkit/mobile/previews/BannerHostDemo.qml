pragma ComponentBehavior: Bound
// "Trigger banner" drops a numbered banner in; each press replaces the one on
// screen, and the last leaves 2.6 s after its press.
import QtQuick
import Orvia.platform
import Orvia.glass
import Orvia.mobile

Item {
    id: demo

    property GlassBannerData banner: null
    property int counter: 0

    implicitWidth: 360
    implicitHeight: 212

    function trigger() {
        demo.counter += 1
        demo.banner = bannerData.createObject(demo, { message: MobileGlass.routeMessage(demo.counter) })
    }

    Component {
        id: bannerData
        GlassBannerData {
            title: "Route updated"
            systemImage: "car.fill"
            iconColor: MobileGlass.systemColor("blue", demo.Environment.colorScheme === "dark")
            actionLabel: "Go"
            duration: 2.6
        }
    }

    GlassActionButton {
        objectName: "trigger"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 10
        prominent: true
        text: qsTr("Trigger banner")
        onClicked: demo.trigger()
    }

    GlassBannerHost {
        id: host
        objectName: "host"
        anchors.fill: parent
        banner: demo.banner
        onBannerChanged: demo.banner = banner
    }
}
