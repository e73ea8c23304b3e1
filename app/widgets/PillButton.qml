// The screens' capsule action button: plain, destructive or prominent
// (accent-filled), in a regular and a compact size. Looks the same on every
// window surface; follows the accent.
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Orvia.platform
import Kelvaro.Preferences
import Kelvaro.Widgets

T.AbstractButton {
    id: control

    // Name of a symbol shown before the title; default none.
    property string symbol: ""
    // Filled with the accent: the primary action of its area. Default false.
    property bool prominent: false
    // Drawn in the danger red (ignored when prominent). Default false.
    property bool destructive: false
    // Stretches to the full width offered (Layout.fillWidth in a layout; set
    // the width elsewhere), title centred. Default false.
    property bool fill: false
    // The smaller size. Default false.
    property bool compact: false

    readonly property bool dark: control.Environment.colorScheme === "dark"
    readonly property color accent: dark ? ThemeStore.darkColor : ThemeStore.lightColor
    readonly property color ink: prominent ? (enabled ? AppColors.onAccentInk(dark) : AppColors.faded(accent, 0.75))
                                           : destructive ? AppColors.dangerRed : AppColors.primary(dark, 0.85)

    leftPadding: compact ? 14 : 16
    rightPadding: leftPadding
    topPadding: compact ? 6 : 9
    bottomPadding: topPadding
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    Layout.fillWidth: fill
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    opacity: !enabled && !prominent ? 0.45 : 1
    Accessible.name: text

    // Symbol and title, centred in whatever width the button has.
    component PillLabel: Item {
        id: label
        property string text
        property string symbol
        property color ink
        property bool compact
        implicitWidth: row.implicitWidth
        implicitHeight: row.implicitHeight
        Row {
            id: row
            anchors.centerIn: parent
            spacing: 6
            SymbolImage {
                visible: label.symbol !== ""
                anchors.verticalCenter: parent.verticalCenter
                name: label.symbol
                size: 12
                color: label.ink
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: label.text
                textFormat: Text.PlainText
                color: label.ink
                font.pixelSize: label.compact ? 12 : 14
                font.weight: Font.DemiBold
            }
        }
    }

    contentItem: PillLabel {
        text: control.text
        symbol: control.symbol
        ink: control.ink
        compact: control.compact
    }

    background: Rectangle {
        implicitHeight: 20
        radius: height / 2
        color: control.prominent ? (control.enabled ? control.accent : AppColors.faded(control.accent, 0.12))
                                 : control.destructive ? AppColors.faded(AppColors.dangerRed, 0.12) : "transparent"
        border.width: control.prominent && control.enabled ? 0 : 1
        border.color: control.prominent ? AppColors.faded(control.accent, 0.35)
                                        : control.destructive ? AppColors.faded(AppColors.dangerRed, 0.4)
                                                              : AppColors.primary(control.dark, 0.25)
        FocusRing {
            objectName: "focusRing"
            anchors.fill: parent
            anchors.margins: control.prominent && control.enabled ? 2 : 0
            radius: height / 2
            visible: control.visualFocus
            tint: control.prominent && control.enabled ? control.ink : control.accent
        }
    }
}
