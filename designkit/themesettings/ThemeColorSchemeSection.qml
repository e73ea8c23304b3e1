pragma ComponentBehavior: Bound
// "Color Scheme": one card per appearance (System, Light, Dark); a click
// stores the appearance at once.
import QtQuick
import QtQuick.Layouts
import Orvia.theme

ColumnLayout {
    id: section

    spacing: 10

    ThemeSectionLabel { title: "Color Scheme" }
    // A Row, not a layout, holds the cards, each an equal share of the
    // width on whole points as a row layout gives them: Qt 6.4's layouts can
    // lay out a card the Repeater has just deleted.
    Row {
        id: modes
        Layout.fillWidth: true
        // What a row layout of equal shares asks for: 1 points a card.
        Layout.preferredWidth: Math.max(0, modeRepeater.count * (1 + modes.spacing) - modes.spacing)
        visible: modeRepeater.count > 0
        spacing: 10
        Repeater {
            id: modeRepeater
            model: ThemeVocabulary.appearanceModes
            delegate: AppearanceModeCard {
                required property var modelData
                objectName: "theme.appearance." + modelData.raw
                required property int index
                readonly property real step: (modes.width + modes.spacing) / modeRepeater.count
                width: Math.round((index + 1) * step) - Math.round(index * step) - modes.spacing
                mode: modelData.value
                isSelected: AppTheme.appearance === modelData.value
                onClicked: AppTheme.appearance = modelData.value
            }
        }
    }
}
