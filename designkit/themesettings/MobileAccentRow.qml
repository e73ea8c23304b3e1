pragma ComponentBehavior: Bound
// The phone editor's accent row: nine dots, System first, scrolling
// sideways when the card is narrow; a tap stores the preset.
import QtQuick
import Orvia.theme

Flickable {
    id: row

    objectName: "mobiletheme.accent"
    implicitHeight: dots.implicitHeight + 4
    contentWidth: dots.implicitWidth + 4
    contentHeight: height
    flickableDirection: Flickable.HorizontalFlick
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    Row {
        id: dots
        x: 2
        y: 2
        spacing: 14
        Repeater {
            model: ThemeVocabulary.accentColors
            delegate: AccentDot {
                required property var modelData
                objectName: "mobiletheme.accent." + modelData.raw
                accent: modelData.value
                isSelected: AppTheme.accentColor === modelData.value
                onClicked: AppTheme.accentColor = modelData.value
            }
        }
    }
}
