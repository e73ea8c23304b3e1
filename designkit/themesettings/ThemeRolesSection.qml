pragma ComponentBehavior: Bound
// "Roles": the five semantic colours, each a picked "#RRGGBB" or its
// fallback; Reset removes every override. A sample pair of buttons shows
// the confirm and destructive colours.
import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic as B
import Orvia.platform
import Orvia.theme
import Orvia.glass
import Orvia.themesettings

ColumnLayout {
    id: section

    function resetRoles() {
        AppTheme.successHex = undefined
        AppTheme.warningHex = undefined
        AppTheme.dangerHex = undefined
        AppTheme.runningHex = undefined
        AppTheme.idleHex = undefined
    }

    spacing: 10

    RowLayout {
        Layout.fillWidth: true
        ThemeSectionLabel { title: "Roles" }
        Item { Layout.fillWidth: true }
        B.Button {
            objectName: "theme.roles.reset"
            flat: true
            text: "Reset"
            font.pixelSize: TextStyles.caption2
            onClicked: section.resetRoles()
        }
    }
    // A Grid, not a layout, holds the roles, two columns of equal shares
    // on whole points as a grid layout gives them: Qt 6.4's layouts can lay
    // out a role the Repeater has just deleted.
    Grid {
        id: cells
        Layout.fillWidth: true
        // What a grid layout of equal shares asks for: 10 points a column.
        Layout.preferredWidth: cells.columns * (10 + cells.columnSpacing) - cells.columnSpacing
        visible: roleRepeater.count > 0
        columns: 2
        columnSpacing: 8
        rowSpacing: 8
        verticalItemAlignment: Grid.AlignVCenter
        Repeater {
            id: roleRepeater
            model: ThemeSettings.roleRows
            delegate: RowLayout {
                id: roleRow
                required property var modelData
                objectName: modelData.identifier
                required property int index
                readonly property int column: index % cells.columns
                readonly property real step: (cells.width + cells.columnSpacing) / cells.columns
                width: Math.round((column + 1) * step) - Math.round(column * step) - cells.columnSpacing
                spacing: 8
                ThemeColorWell {
                    objectName: "well"
                    color: AppTheme[roleRow.modelData.colorProperty]
                    onPicked: picked => AppTheme[roleRow.modelData.setting] = ThemeSettings.storedHex(picked)
                    Accessible.name: roleRow.modelData.label
                }
                Text {
                    text: roleRow.modelData.label
                    textFormat: Text.PlainText
                    font.pixelSize: TextStyles.caption
                    color: section.ForegroundStyle.primary
                }
                Item { Layout.fillWidth: true }
            }
        }
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: 8
        OrviaButton {
            objectName: "theme.roles.confirm"
            text: "Confirm"
            kind: "filled"
            role: "confirm"
            size: "small"
        }
        OrviaButton {
            objectName: "theme.roles.delete"
            text: "Delete"
            kind: "tinted"
            role: "destructive"
            size: "small"
        }
        Item { Layout.fillWidth: true }
    }
    Text {
        Layout.fillWidth: true
        text: "The semantic colors behind confirm & destructive buttons, chart series, and status badges \u2014 success \u00B7 warning \u00B7 danger \u00B7 running \u00B7 idle."
        textFormat: Text.PlainText
        font.pixelSize: TextStyles.caption
        color: section.ForegroundStyle.secondary
        wrapMode: Text.Wrap
    }
}
