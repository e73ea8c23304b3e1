// A sheet of every surface style and themed fill, in light and dark, over a
// wallpaper gradient: the screenshot a person checks the surfaces by.
import QtQuick
import Orvia

Rectangle {
    id: sheet

    readonly property var styles: [SurfaceStyle.Standard, SurfaceStyle.LiquidGlass, SurfaceStyle.Frosted,
                                   SurfaceStyle.UltraThin, SurfaceStyle.Solid]
    readonly property real tileWidth: 120
    readonly property real tileHeight: 80

    width: 40 + (styles.length + 3) * (tileWidth + 12)
    height: 2 * (tileHeight + 60) + 40
    gradient: Gradient {
        orientation: Gradient.Horizontal
        GradientStop { position: 0.0; color: "#1B3B6F" }
        GradientStop { position: 0.45; color: "#5A2A82" }
        GradientStop { position: 1.0; color: "#E0A458" }
    }

    Column {
        x: 20
        y: 20
        spacing: 20

        Repeater {
            model: [false, true]
            Column {
                id: row
                required property bool modelData
                spacing: 6
                Environment.colorScheme: modelData ? "dark" : "light"

                Text {
                    text: row.modelData ? "Dark" : "Light"
                    color: "white"
                    font.pixelSize: 14
                    font.weight: Font.DemiBold
                }
                Row {
                    spacing: 12
                    Repeater {
                        model: sheet.styles
                        Item {
                            required property int modelData
                            width: sheet.tileWidth
                            height: sheet.tileHeight
                            SurfaceBackground {
                                objectName: "surface-" + (row.modelData ? "dark-" : "light-") + parent.modelData
                                anchors.fill: parent
                                style: parent.modelData
                                amount: 0.6
                                cornerRadius: 12
                                dark: row.modelData
                            }
                            Text {
                                anchors.centerIn: parent
                                text: ThemeVocabulary.surfaceStyles[parent.modelData].title
                                color: row.modelData ? "white" : "black"
                                font.pixelSize: 12
                            }
                        }
                    }
                    Item {
                        width: sheet.tileWidth
                        height: sheet.tileHeight
                        ThemedGlass {
                            anchors.fill: parent
                            radius: 12
                            style: AppTheme.sidebar
                            dark: row.modelData
                        }
                        Text { anchors.centerIn: parent; text: "themedGlass"; font.pixelSize: 12
                               color: row.modelData ? "white" : "black" }
                    }
                    Item {
                        width: sheet.tileWidth
                        height: sheet.tileHeight
                        ThemedPanel {
                            anchors.fill: parent
                            style: AppTheme.sidebar
                            dark: row.modelData
                        }
                        Text { anchors.centerIn: parent; text: "themedPanel"; font.pixelSize: 12
                               color: row.modelData ? "white" : "black" }
                    }
                    Item {
                        width: sheet.tileWidth
                        height: sheet.tileHeight
                        ThemedCard {
                            anchors.fill: parent
                            dark: row.modelData
                        }
                        Text { anchors.centerIn: parent; text: "themedCard"; font.pixelSize: 12
                               color: row.modelData ? "white" : "black" }
                    }
                }
            }
        }
    }
}
