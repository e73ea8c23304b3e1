// One accent preset as a 28-point circle: the preset's colour (the colour
// wheel for System); selected, a white checkmark, a stronger ring and a
// 1.15 scale that leaves the neighbours where they are.
import QtQuick
import QtQuick.Controls.Basic as B
import QtQuick.Templates as T
import Orvia.platform
import Orvia.theme
import Orvia.glass
import Orvia.themesettings

T.AbstractButton {
    id: swatch

    property int accentColor: AppAccentColor.System
    property bool isSelected: false

    readonly property bool dark: swatch.Environment.colorScheme === "dark"

    implicitWidth: 28
    implicitHeight: 28
    scale: isSelected ? 1.15 : 1
    Behavior on scale { NumberAnimation { duration: 150; easing.type: Easing.InOutQuad } }
    Accessible.name: ThemeVocabulary.accentColors[swatch.accentColor]?.title ?? ""
    Accessible.checked: isSelected
    B.ToolTip.text: Accessible.name
    B.ToolTip.visible: hovered

    contentItem: Item {
        RainbowSwatch {
            anchors.fill: parent
            visible: swatch.accentColor === AppAccentColor.System
        }
        Rectangle {
            anchors.fill: parent
            radius: width / 2
            visible: swatch.accentColor !== AppAccentColor.System
            color: ThemeSettings.accentColor(swatch.accentColor, swatch.dark)
        }
        SymbolImage {
            anchors.centerIn: parent
            visible: swatch.isSelected
            name: "checkmark"
            size: TextStyles.caption2
            font.bold: true
            color: "white"
        }
        Rectangle {
            objectName: "ring"
            anchors.fill: parent
            radius: width / 2
            color: "transparent"
            border.width: swatch.isSelected ? 2 : 0.5
            border.color: Glass.opacity(swatch.ForegroundStyle.primary, swatch.isSelected ? 0.35 : 0.12)
            Behavior on border.width { NumberAnimation { duration: 150; easing.type: Easing.InOutQuad } }
        }
    }
}
