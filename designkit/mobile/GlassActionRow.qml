pragma ComponentBehavior: Bound
// Equal-width glass action buttons, an icon over a short title, on a place
// card: prominent ones filled with the tint under white, the others plain
// glass with tinted icon and title (the tint lightened in dark, deepened in
// light as far as the glass needs to keep them readable).
//   GlassActionRow { width: 320
//       actions: [{ title: "Add Stop", systemImage: "plus", prominent: true, action: add },
//                 { title: "Call", systemImage: "phone.fill" }] }
import QtQuick
import Orvia.platform
import Orvia.glass
import Orvia.mobile

GlassGroup {
    id: row

    // Actions { title, systemImage, prominent (default false), action }.
    property var actions: []
    // Default: the system blue of the scheme.
    property color tint: MobileGlass.systemColor("blue", row.dark)
    readonly property bool dark: row.Environment.colorScheme === "dark"
    // The plain buttons' icon and title: the tint, made to read on glass.
    readonly property color plainInk: MobileGlass.inkOnGlass(row.tint, row.dark)

    spacing: 10
    // What a row layout of equal shares asks for: a point a button.
    implicitWidth: Math.max(0, buttonRepeater.count * (1 + buttons.spacing) - buttons.spacing)
    implicitHeight: buttons.implicitHeight

    // A Row, not a layout, holds the buttons, each an equal share of the
    // width: Qt 6.4's layouts can lay out a button the Repeater has just
    // deleted.
    Row {
        id: buttons
        width: row.width
        spacing: 10
        Repeater {
            id: buttonRepeater
            model: row.actions
            delegate: Item {
                id: button
                required property var modelData
                readonly property bool prominent: modelData.prominent === true
                readonly property color ink: prominent ? "white" : row.plainInk

                width: (buttons.width - buttons.spacing * (buttonRepeater.count - 1)) / buttonRepeater.count
                implicitWidth: Math.max(icon.implicitWidth, title.implicitWidth)
                implicitHeight: 12 + icon.implicitHeight + 6 + title.implicitHeight + 12
                Accessible.role: Accessible.Button
                Accessible.name: modelData.title ?? ""
                Accessible.onPressAction: trigger()

                function trigger() {
                    if (typeof button.modelData.action === "function") button.modelData.action()
                }

                LiquidGlass {
                    anchors.fill: parent
                    radius: 14
                    interactive: true
                    tint: button.prominent ? row.tint : "transparent"
                }
                SymbolImage {
                    id: icon
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 12
                    name: button.modelData.systemImage ?? ""
                    size: 17
                    color: button.ink
                }
                Text {
                    id: title
                    objectName: "actionTitle"
                    x: 4
                    y: icon.y + icon.height + 6
                    width: button.width - 8
                    height: implicitHeight
                    horizontalAlignment: Text.AlignHCenter
                    text: button.modelData.title ?? ""
                    textFormat: Text.PlainText
                    font.pixelSize: TextStyles.footnote
                    font.weight: Font.DemiBold
                    color: button.ink
                    maximumLineCount: 1
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: Math.floor(TextStyles.footnote * 0.8)
                    elide: Text.ElideRight
                }
                TapHandler {
                    onTapped: button.trigger()
                }
            }
        }
    }
}
