// A small capsule used as a toggle or a light action; compact shows only
// its symbol. Never truncated: it keeps its natural size.
import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import Orvia.platform
import Kelvaro.Preferences
import Kelvaro.Widgets

T.AbstractButton {
    id: control

    // Name of a symbol shown before the title; default none.
    property string symbol: ""
    // Selected (toggle on). Default false.
    property bool on: false
    // Icon-only when a symbol is given. Default false.
    property bool compact: false
    // Tooltip text, shown as plain text (it may name folders); default none.
    property string help: ""

    readonly property bool dark: control.Environment.colorScheme === "dark"
    readonly property color accent: dark ? ThemeStore.darkColor : ThemeStore.lightColor
    readonly property color ink: on ? accent : AppColors.primary(dark, 0.85)

    leftPadding: 9
    rightPadding: 9
    topPadding: 5
    bottomPadding: 5
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    width: implicitWidth
    height: implicitHeight
    Accessible.name: text
    ToolTip.text: PathDisplay.plainToolTip(help)
    ToolTip.visible: help !== "" && hovered
    ToolTip.delay: 600

    contentItem: Row {
        spacing: 5
        SymbolImage {
            visible: control.symbol !== ""
            anchors.verticalCenter: parent.verticalCenter
            name: control.symbol
            size: 11.5
            color: control.ink
        }
        Text {
            visible: !(control.compact && control.symbol !== "")
            anchors.verticalCenter: parent.verticalCenter
            text: control.text
            textFormat: Text.PlainText
            color: control.ink
            font.pixelSize: 12
            font.weight: Font.Medium
            wrapMode: Text.NoWrap
        }
    }

    background: Rectangle {
        radius: height / 2
        color: control.on ? AppColors.faded(control.accent, 0.12) : AppColors.subtleFill(control.dark)
        border.width: 1
        border.color: control.on ? AppColors.faded(control.accent, 0.5) : AppColors.hairline(control.dark)
        FocusRing {
            objectName: "focusRing"
            anchors.fill: parent
            radius: height / 2
            visible: control.visualFocus
        }
    }
}
