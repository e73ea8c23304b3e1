// Catalogue preview of the resolved palette: role swatches and chart chips.
import QtQuick
import Orvia

Column {
    id: swatches

    property bool dark: Environment.colorScheme === "dark"
    readonly property var palette: AppTheme.resolvedPalette(dark)
    readonly property var roles: [ColorToken.Accent, ColorToken.Success, ColorToken.Warning,
                                  ColorToken.Danger, ColorToken.TextPrimary,
                                  ColorToken.TextSecondary, ColorToken.Separator]
    readonly property var roleNames: ["accent", "success", "warning", "danger", "textPrimary",
                                      "textSecondary", "separator"]

    spacing: 10

    Row {
        spacing: 6
        Repeater {
            model: swatches.roles.length
            Column {
                spacing: 2
                Rectangle {
                    width: 44
                    height: 28
                    radius: 6
                    color: swatches.palette.color(swatches.roles[index])
                }
                Text {
                    text: swatches.roleNames[index]
                    font.pixelSize: 9
                    color: ForegroundStyle.secondary
                }
            }
        }
    }
    Row {
        spacing: 4
        Repeater {
            model: swatches.palette.chart
            Rectangle {
                width: 30
                height: 10
                radius: 3
                color: modelData
            }
        }
    }
}
