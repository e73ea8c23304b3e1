// The phone editor's accent swatch: a 40-point circle of the preset (the
// colour wheel for System); selected, a white checkmark, a strong ring and
// a 1.12 scale, animated over 0.15 s.
import QtQuick
import QtQuick.Templates as T
import Orvia.platform
import Orvia.theme
import Orvia.glass
import Orvia.themesettings

T.AbstractButton {
    id: dot

    property int accent: AppAccentColor.System
    property bool isSelected: false

    implicitWidth: 40
    implicitHeight: 40
    scale: isSelected ? 1.12 : 1
    Behavior on scale { NumberAnimation { duration: 150; easing.type: Easing.InOutQuad } }
    Accessible.name: ThemeVocabulary.accentColors[accent]?.title ?? ""
    Accessible.checked: isSelected

    contentItem: Item {
        RainbowSwatch {
            anchors.fill: parent
            visible: dot.accent === AppAccentColor.System
        }
        Rectangle {
            anchors.fill: parent
            radius: width / 2
            visible: dot.accent !== AppAccentColor.System
            color: ThemeSettings.accentColor(dot.accent, dot.Environment.colorScheme === "dark")
        }
        SymbolImage {
            objectName: "check"
            anchors.centerIn: parent
            name: "checkmark"
            size: TextStyles.footnote
            font.bold: true
            color: "white"
            opacity: dot.isSelected ? 1 : 0
            Behavior on opacity { NumberAnimation { duration: 150; easing.type: Easing.InOutQuad } }
        }
        Rectangle {
            objectName: "ring"
            anchors.fill: parent
            radius: width / 2
            color: "transparent"
            antialiasing: true
            border.width: dot.isSelected ? 2.5 : 1
            border.color: Glass.opacity(dot.ForegroundStyle.primary, dot.isSelected ? 0.85 : 0.15)
            Behavior on border.width { NumberAnimation { duration: 150; easing.type: Easing.InOutQuad } }
        }
    }
}
