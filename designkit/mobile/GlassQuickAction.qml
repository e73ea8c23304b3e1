// A round glass icon (72 points) with a title and an optional tinted
// subtitle under it: an item of a grid of quick destinations. The circle and
// the texts are one button; the circle's square corners are not.
//   GlassQuickAction { title: "Home"; subtitle: "12 min"; systemImage: "house.fill" }
import QtQuick
import Orvia.platform
import Orvia.theme
import Orvia.glass
import Orvia.mobile

Item {
    id: action

    property string title: ""
    // Empty: the title alone.
    property string subtitle: ""
    property string systemImage: ""
    // Symbol and subtitle colour; default the system blue of the scheme.
    property color tint: MobileGlass.systemColor("blue", action.Environment.colorScheme === "dark")
    // The icon and subtitle: the tint, made to read on glass.
    readonly property color ink: MobileGlass.inkOnGlass(action.tint, action.Environment.colorScheme === "dark")

    signal clicked()

    implicitWidth: Math.max(72, texts.implicitWidth)
    implicitHeight: 72 + 8 + texts.implicitHeight
    containmentMask: QtObject {
        function contains(point: point): bool {
            if (point.y > 72) return point.y <= action.height && point.x >= 0 && point.x <= action.width
            const dx = point.x - action.width / 2
            const dy = point.y - 36
            return dx * dx + dy * dy <= 36 * 36
        }
    }
    Accessible.role: Accessible.Button
    Accessible.name: title
    Accessible.onPressAction: action.clicked()

    LiquidGlass {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 72
        height: 72
        shape: "circle"
        interactive: true
        SymbolImage {
            anchors.centerIn: parent
            name: action.systemImage
            size: 26
            color: action.ink
        }
    }
    Column {
        id: texts
        anchors.horizontalCenter: parent.horizontalCenter
        y: 80
        spacing: 1
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: action.title
            textFormat: Text.PlainText
            font.pixelSize: TextStyles.subheadline
            font.weight: Font.DemiBold
            color: action.ForegroundStyle.primary
        }
        Text {
            objectName: "subtitle"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: action.subtitle.length > 0
            text: action.subtitle
            textFormat: Text.PlainText
            font.pixelSize: TextStyles.footnote
            color: action.ink
        }
    }
    TapHandler {
        onTapped: action.clicked()
    }
}
