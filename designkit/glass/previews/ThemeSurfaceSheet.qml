// A sheet of every surface style and themed fill, in light and dark, over a
// wallpaper that the materials blur: the screenshot a person checks the
// surfaces by. The last tile shows the three text levels with and without
// the readable-text rule.
pragma ComponentBehavior: Bound
import QtQuick
import Orvia.platform
import Orvia.theme
import Orvia.glass

Item {
    id: sheet

    readonly property var styles: [SurfaceStyle.Standard, SurfaceStyle.LiquidGlass, SurfaceStyle.Frosted,
                                   SurfaceStyle.UltraThin, SurfaceStyle.Solid]
    readonly property real tileWidth: 120
    readonly property real tileHeight: 80
    readonly property int fills: 4

    width: 40 + (styles.length + fills + 1) * (tileWidth + 12)
    height: 2 * (tileHeight + 60) + 40
    Environment.overrides: ({ materialBackdrop: backdrop })

    // Colour and hard edges behind the glass, so blur and tint show.
    Item {
        id: wallpaper
        anchors.fill: parent
        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0.0; color: "#1B3B6F" }
                GradientStop { position: 0.45; color: "#5A2A82" }
                GradientStop { position: 1.0; color: "#E0A458" }
            }
        }
        Repeater {
            model: [{ x: 60, y: 20, r: 70, c: "#FFB000" }, { x: 330, y: 150, r: 90, c: "#00D0A0" },
                    { x: 640, y: 10, r: 80, c: "#FF4060" }, { x: 900, y: 140, r: 100, c: "#4060FF" },
                    { x: 1180, y: 30, r: 70, c: "#A040FF" }]
            Rectangle {
                id: circle
                required property var modelData
                x: circle.modelData.x; y: circle.modelData.y
                width: circle.modelData.r * 2; height: width; radius: width / 2
                color: circle.modelData.c
            }
        }
        Column {
            x: 0; y: 48; spacing: 22
            opacity: 0.6
            Repeater {
                model: 9
                Text {
                    text: "wallpaper stripes show the blur · ".repeat(5)
                    color: "white"; font.pixelSize: 13; font.bold: true
                }
            }
        }
    }

    MaterialBackdrop { id: backdrop; anchors.fill: parent; source: wallpaper }

    component Caption: Column {
        property string symbol
        property string title
        property string detail
        anchors.centerIn: parent
        spacing: 4
        SymbolImage {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: name.length > 0
            name: parent.symbol
            size: 18
            color: ForegroundStyle.primary
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: parent.title
            font.pixelSize: 12
            color: ForegroundStyle.primary
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: text.length > 0
            text: parent.detail
            font.pixelSize: 10
            color: ForegroundStyle.secondary
        }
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
                            id: tile
                            required property int modelData
                            width: sheet.tileWidth
                            height: sheet.tileHeight
                            SurfaceBackground {
                                objectName: "surface-" + (row.modelData ? "dark-" : "light-") + tile.modelData
                                anchors.fill: parent
                                style: tile.modelData
                                amount: 0.6
                                cornerRadius: 12
                                dark: row.modelData
                            }
                            Caption {
                                symbol: ThemeVocabulary.surfaceStyles[tile.modelData].symbol
                                title: ThemeVocabulary.surfaceStyles[tile.modelData].title
                            }
                        }
                    }
                    Item {
                        width: sheet.tileWidth
                        height: sheet.tileHeight
                        ThemedGlass {
                            objectName: "glass-tinted-" + (row.modelData ? "dark" : "light")
                            anchors.fill: parent
                            radius: 12
                            style.tintHex: "#333B47"
                            style.opacity: 0.6
                            dark: row.modelData
                        }
                        Caption { title: "themedGlass"; detail: "#333B47 at 0.6" }
                    }
                    Item {
                        width: sheet.tileWidth
                        height: sheet.tileHeight
                        ThemedGlass {
                            anchors.fill: parent
                            radius: sheet.tileHeight / 2
                            style.tintHex: undefined
                            style.opacity: 0.5
                            dark: row.modelData
                        }
                        Caption { title: "themedGlass"; detail: "no tint, 0.5" }
                    }
                    Item {
                        width: sheet.tileWidth
                        height: sheet.tileHeight
                        ThemedPanel {
                            anchors.fill: parent
                            style.tintHex: "#1F3829"
                            style.opacity: 0.7
                            dark: row.modelData
                        }
                        Caption { title: "themedPanel"; detail: "#1F3829 at 0.7" }
                    }
                    Item {
                        width: sheet.tileWidth
                        height: sheet.tileHeight
                        ThemedCard {
                            anchors.fill: parent
                            dark: row.modelData
                        }
                        Caption { title: "themedCard"; detail: "centre style" }
                    }
                    Item {
                        width: sheet.tileWidth
                        height: sheet.tileHeight
                        SurfaceBackground {
                            anchors.fill: parent
                            style: SurfaceStyle.Solid
                            cornerRadius: 12
                            dark: row.modelData
                        }
                        Row {
                            anchors.centerIn: parent
                            spacing: 8
                            Repeater {
                                model: [false, true]
                                Column {
                                    id: levels
                                    required property bool modelData
                                    spacing: 2
                                    ReadableText.enabled: modelData
                                    Text { text: levels.modelData ? "readable" : "platform"
                                           font.pixelSize: 10; font.bold: true; color: ForegroundStyle.primary }
                                    Text { text: "secondary"; font.pixelSize: 10; color: ForegroundStyle.secondary }
                                    Text { text: "tertiary"; font.pixelSize: 10; color: ForegroundStyle.tertiary }
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
