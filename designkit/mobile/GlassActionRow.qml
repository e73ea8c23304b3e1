pragma ComponentBehavior: Bound
// Equal-width glass action buttons, an icon over a short title, on a place
// card: prominent ones filled with the tint under white, the others plain
// glass with tinted icon and title (the tint lightened in dark, deepened in
// light as far as the glass needs to keep them readable).
//   GlassActionRow { width: 320
//       actions: [{ title: "Add Stop", systemImage: "plus", prominent: true, action: add },
//                 { title: "Call", systemImage: "phone.fill" }] }
import QtQuick
import QtQuick.Layouts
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
    implicitWidth: buttons.implicitWidth
    implicitHeight: buttons.implicitHeight

    RowLayout {
        id: buttons
        width: row.width
        spacing: 10
        Repeater {
            model: row.actions
            delegate: Item {
                id: button
                required property var modelData
                readonly property bool prominent: modelData.prominent === true
                readonly property color ink: prominent ? "white" : row.plainInk

                Layout.fillWidth: true
                Layout.preferredWidth: 1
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
