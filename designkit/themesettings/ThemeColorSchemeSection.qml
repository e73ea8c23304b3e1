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
    RowLayout {
        Layout.fillWidth: true
        spacing: 10
        Repeater {
            model: ThemeVocabulary.appearanceModes
            delegate: AppearanceModeCard {
                required property var modelData
                objectName: "theme.appearance." + modelData.raw
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                mode: modelData.value
                isSelected: AppTheme.appearance === modelData.value
                onClicked: AppTheme.appearance = modelData.value
            }
        }
    }
}
