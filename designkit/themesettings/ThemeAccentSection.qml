pragma ComponentBehavior: Bound
// "Accent Color": the nine presets at the leading edge; a click stores the
// preset, which also resets both per-appearance accents to it.
import QtQuick
import QtQuick.Layouts
import Orvia.theme

ColumnLayout {
    id: section

    spacing: 10

    ThemeSectionLabel { title: "Accent Color" }
    RowLayout {
        Layout.fillWidth: true
        spacing: 10
        // A Row, not the layout, holds the swatches: Qt 6.4's layouts can lay
        // out a swatch the Repeater has just deleted.
        Row {
            visible: swatchRepeater.count > 0
            spacing: 10
            Repeater {
                id: swatchRepeater
                model: ThemeVocabulary.accentColors
                delegate: AccentSwatch {
                    required property var modelData
                    objectName: "theme.accent." + modelData.raw
                    accentColor: modelData.value
                    isSelected: AppTheme.accentColor === modelData.value
                    onClicked: AppTheme.accentColor = modelData.value
                }
            }
        }
        Item { Layout.fillWidth: true }
    }
}
