pragma ComponentBehavior: Bound
// Twelve rows under a shrinking tab bar: scrolling down collapses the bar
// once, scrolling up opens it once.
import QtQuick
import Orvia.platform
import Orvia.theme
import Orvia.glass
import Orvia.mobile

Item {
    id: demo

    property int tab: 0
    property bool compact: false
    readonly property bool dark: demo.Environment.colorScheme === "dark"

    implicitWidth: 360
    implicitHeight: 232

    ScrollDirectionReader {
        id: reader
        objectName: "reader"
        anchors.fill: parent
        clip: true
        onChange: direction => {
            const down = direction === GlassScrollDirection.Down
            if (down !== demo.compact) demo.compact = down
        }
        Column {
            x: 12
            y: 12
            width: reader.width - 24
            spacing: 10
            bottomPadding: 12 + 64
            Repeater {
                model: 12
                delegate: Rectangle {
                    required property int index
                    width: parent.width
                    height: 44
                    radius: 10
                    antialiasing: true
                    // A page of the scheme under the words: on the bare
                    // stage they read at 2:1.
                    color: Glass.opacity(demo.dark ? "#1C1C1E" : "white", 0.85)
                    Text {
                        anchors.centerIn: parent
                        text: MobileGlass.rowTitle(parent.index)
                        font.pixelSize: TextStyles.caption
                        color: demo.ForegroundStyle.primary
                    }
                }
            }
        }
    }

    GlassShrinkTabBar {
        id: bar
        objectName: "shrinkBar"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 10
        selection: demo.tab
        compact: demo.compact
        items: [{ systemImage: "map.fill", label: "Maps" }, { systemImage: "clock.fill", label: "Recents" },
                { systemImage: "person.2.fill", label: "People" }]
        onSelectionChanged: demo.tab = selection
        onCompactChanged: demo.compact = compact
    }
}
