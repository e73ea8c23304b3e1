// A notification banner: a leading icon, a title, an optional message (two
// lines at most) and an optional action button tinted with the icon colour,
// on a rounded slab of regular glass. It fills the width offered; timing
// and motion belong to its host.
//   GlassBanner { title: "Route updated"; message: "A faster route is available"
//                 systemImage: "car.fill"; actionLabel: "Go"; onAction: go() }
import QtQuick
import QtQuick.Layouts
import Orvia.platform
import Orvia.theme
import Orvia.glass
import Orvia.mobile

Item {
    id: banner

    property string title: ""
    // Empty: no message.
    property string message: ""
    property string systemImage: ""
    // Icon colour and the action's tint; default the system blue.
    property color iconColor: MobileGlass.systemColor("blue", banner.Environment.colorScheme === "dark")
    // Empty: no action button.
    property string actionLabel: ""

    // The action button was tapped.
    signal action()

    implicitWidth: 320
    implicitHeight: row.implicitHeight + 24

    LiquidGlass {
        anchors.fill: parent
        radius: 18
    }
    RowLayout {
        id: row
        x: 14
        y: 12
        width: banner.width - 28
        spacing: 12
        SymbolImage {
            name: banner.systemImage
            size: 20
            color: MobileGlass.inkOnGlass(banner.iconColor, banner.Environment.colorScheme === "dark")
        }
        Column {
            Layout.fillWidth: true
            spacing: 1
            Text {
                objectName: "title"
                width: parent.width
                text: banner.title
                textFormat: Text.PlainText
                font.pixelSize: TextStyles.subheadline
                font.weight: Font.DemiBold
                color: banner.ForegroundStyle.primary
                wrapMode: Text.Wrap
            }
            Text {
                objectName: "message"
                width: parent.width
                visible: banner.message.length > 0
                text: banner.message
                textFormat: Text.PlainText
                font.pixelSize: TextStyles.footnote
                color: banner.ForegroundStyle.secondary
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
        }
        Item {
            id: actionButton
            objectName: "actionButton"
            visible: banner.actionLabel.length > 0
            implicitWidth: label.implicitWidth + 28
            implicitHeight: label.implicitHeight + 14
            containmentMask: HitShape { target: actionButton; shape: "capsule" }
            Accessible.role: Accessible.Button
            Accessible.name: banner.actionLabel
            Accessible.onPressAction: banner.action()

            LiquidGlass {
                anchors.fill: parent
                shape: "capsule"
                interactive: true
                tint: banner.iconColor
            }
            Text {
                id: label
                anchors.centerIn: parent
                text: banner.actionLabel
                textFormat: Text.PlainText
                font.pixelSize: TextStyles.footnote
                font.weight: Font.Bold
                color: "white"
            }
            TapHandler {
                onTapped: banner.action()
            }
        }
    }
}
