pragma ComponentBehavior: Bound
// A whole map screen: a weather chip and the control stack in the top
// corners, a bottom sheet with a search field and quick actions, and a timed
// banner at screen level that "Add" raises.
import QtQuick
import QtQuick.Layouts
import Orvia.platform
import Orvia.theme
import Orvia.mobile

Item {
    id: screen

    property string query: ""
    property GlassBannerData banner: null
    property int counter: 0
    readonly property bool dark: screen.Environment.colorScheme === "dark"

    implicitWidth: 250
    implicitHeight: 500
    Environment.overrides: ({ materialBackdrop: backdrop })

    function raiseBanner() {
        screen.counter += 1
        screen.banner = bannerData.createObject(screen, { message: MobileGlass.routeMessage(screen.counter) })
    }

    Component {
        id: bannerData
        GlassBannerData {
            title: "Route updated"
            systemImage: "car.fill"
            iconColor: MobileGlass.systemColor("blue", screen.dark)
            actionLabel: "Go"
            duration: 2.6
        }
    }

    Item {
        id: stage
        anchors.fill: parent
        GlassDemoMapBackdrop {
            anchors.fill: parent
        }
    }
    MaterialBackdrop {
        id: backdrop
        anchors.fill: parent
        source: stage
    }

    RowLayout {
        x: 12
        y: 12
        width: parent.width - 24
        GlassInfoChip {
            Layout.alignment: Qt.AlignTop
            systemImage: "sun.max.fill"
            title: "26°"
            subtitle: "AQI ●"
            iconColor: MobileGlass.systemColor("yellow", screen.dark)
        }
        Item { Layout.fillWidth: true }
        GlassControlStack {
            Layout.alignment: Qt.AlignTop
            Layout.preferredWidth: 48
            Layout.preferredHeight: implicitHeight
            items: [{ systemImage: "car.fill" }, { systemImage: "location.fill" }]
        }
    }

    GlassSheetPanel {
        objectName: "sheet"
        x: 8
        width: parent.width - 16
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 8
        cornerRadius: 30
        Column {
            width: parent.width
            spacing: 14
            GlassSearchField {
                width: parent.width
                prompt: "Search Maps"
                text: screen.query
                onTextChanged: screen.query = text
                GlassCircleButton {
                    systemImage: "person.crop.circle"
                }
            }
            Item {
                width: parent.width
                height: quick.implicitHeight * quick.scale
                Row {
                    id: quick
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 18
                    // Three 72-point circles are wider than a phone's sheet:
                    // shown smaller rather than cut at the frame.
                    scale: Math.min(1, parent.width / implicitWidth)
                    transformOrigin: Item.Top
                    GlassQuickAction {
                        title: "Home"
                        subtitle: "12 min"
                        systemImage: "house.fill"
                        tint: MobileGlass.systemColor("blue", screen.dark)
                    }
                    GlassQuickAction {
                        title: "Work"
                        subtitle: "25 min"
                        systemImage: "briefcase.fill"
                        tint: MobileGlass.systemColor("blue", screen.dark)
                    }
                    GlassQuickAction {
                        objectName: "add"
                        title: "Add"
                        systemImage: "plus"
                        tint: screen.ForegroundStyle.secondary
                        onClicked: screen.raiseBanner()
                    }
                }
            }
        }
    }

    GlassBannerHost {
        objectName: "host"
        anchors.fill: parent
        banner: screen.banner
        onBannerChanged: screen.banner = banner
    }
}
