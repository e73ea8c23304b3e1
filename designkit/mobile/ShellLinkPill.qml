// A glass capsule naming the machine the screen is connected to: a live dot
// (green when live), the name on one line, an optional transport label and
// an optional chevron. Read as "Connected to <node>" or "<node>, not
// connected".
//   ShellLinkPill { node: "atlas"; transport: "LAN"; live: true }
import QtQuick
import Orvia.platform
import Orvia.theme
import Orvia.glass
import Orvia.mobile

Item {
    id: pill

    property string node: ""
    // Empty: no transport label.
    property string transport: ""
    // Default true.
    property bool live: true
    // Default true.
    property bool showsChevron: true
    readonly property bool dark: pill.Environment.colorScheme === "dark"

    implicitWidth: row.implicitWidth + 24
    implicitHeight: Math.max(40, row.implicitHeight)
    Accessible.role: Accessible.StaticText
    Accessible.name: MobileGlass.linkPillLabel(node, live)

    LiquidGlass {
        anchors.fill: parent
        shape: "capsule"
        interactive: true
    }
    Row {
        id: row
        x: 12
        anchors.verticalCenter: parent.verticalCenter
        spacing: 6
        Rectangle {
            objectName: "dot"
            anchors.verticalCenter: parent.verticalCenter
            width: 8
            height: 8
            radius: 4
            antialiasing: true
            color: pill.live ? MobileGlass.systemColor("green", pill.dark) : pill.ForegroundStyle.secondary
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, 180)
            text: pill.node
            textFormat: Text.PlainText
            font.pixelSize: TextStyles.subheadline
            font.weight: Font.DemiBold
            color: pill.ForegroundStyle.primary
            maximumLineCount: 1
            elide: Text.ElideRight
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            visible: pill.transport.length > 0
            text: pill.transport
            textFormat: Text.PlainText
            font.pixelSize: TextStyles.caption
            font.weight: Font.DemiBold
            color: pill.ForegroundStyle.secondary
        }
        SymbolImage {
            anchors.verticalCenter: parent.verticalCenter
            visible: pill.showsChevron
            name: "chevron.down"
            size: TextStyles.caption2
            color: pill.ForegroundStyle.secondary
        }
    }
}
