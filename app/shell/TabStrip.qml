// The tabs of a main window, one for each of its screens, on a capsule; the
// chosen tab is shared by every main window.
pragma ComponentBehavior: Bound
import QtQuick
import Orvia.platform
import Kelvaro.Shell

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
            model: strip.models.screens
            delegate: ShellTabButton {
                id: tabButton
                selected: strip.models.selectedTab === tabButton.key
                accent: strip.accent
                instrument: strip.instrument
                onClicked: strip.models.selectedTab = tabButton.key
            }
        }
    }
}
