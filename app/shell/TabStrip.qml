// The four tabs of a main window, on a capsule; the chosen tab is shared by
// every main window.
pragma ComponentBehavior: Bound
import QtQuick
import Orvia.platform
import Kelvaro

Rectangle {
    id: strip

    required property MainWindowModel models
    property color accent: "#00c7be"
    property bool instrument: false
    readonly property bool dark: Environment.colorScheme === "dark"
    readonly property color primary: dark ? "white" : "black"

    implicitWidth: row.implicitWidth + 6
    implicitHeight: row.implicitHeight + 6
    radius: height / 2
    color: Qt.rgba(primary.r, primary.g, primary.b, 0.06)
    border.width: 1
    border.color: Qt.rgba(primary.r, primary.g, primary.b, 0.08)

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 2

        Repeater {
            model: [
                { tab: "compare", title: "Compare", symbol: "arrow.left.arrow.right" },
                { tab: "duplicates", title: "Duplicates", symbol: "circle.circle" },
                { tab: "diskSpace", title: "Disk Space", symbol: "chart.pie" },
                { tab: "results", title: "Results", symbol: "square.stack.3d.up" }
            ]
            delegate: ShellTabButton {
                required property var modelData
                tab: modelData.tab
                title: modelData.title
                symbol: modelData.symbol
                selected: strip.models.selectedTab === modelData.tab
                accent: strip.accent
                instrument: strip.instrument
                onClicked: strip.models.selectedTab = modelData.tab
            }
        }
    }
}
