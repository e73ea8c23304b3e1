// Catalogue preview of the resolved palette: role swatches and chart chips,
// on a plate of the scheme's window colour, where the roles are meant to sit.
pragma ComponentBehavior: Bound
import QtQuick
import Orvia.platform
import Orvia.theme

PreviewPlate {
    Column {
        id: swatches

        property bool dark: swatches.Environment.colorScheme === "dark"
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
                    id: swatch
                    required property int index
                    spacing: 2
                    Rectangle {
                        width: 44
                        height: 28
                        radius: 6
                        color: swatches.palette.color(swatches.roles[swatch.index])
                    }
                    Text {
                        text: swatches.roleNames[swatch.index]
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
                    required property color modelData
                    width: 30
                    height: 10
                    radius: 3
                    color: modelData
                }
            }
        }
    }
}
