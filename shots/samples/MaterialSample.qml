// A sample window for the blur materials: a colourful wallpaper with a
// regular and an ultra-thin material card on it, text and symbols on each.
import QtQuick
import Orvia

Item {
    id: root
    width: 800
    height: 520
    Environment.overrides: ({ materialBackdrop: backdrop })

    readonly property bool dark: Environment.colorScheme === "dark"
    readonly property color label: dark ? Qt.rgba(1, 1, 1, 0.9) : Qt.rgba(0, 0, 0, 0.85)
    readonly property color secondary: dark ? Qt.rgba(1, 1, 1, 0.55) : Qt.rgba(0, 0, 0, 0.5)

    Item {
        id: wallpaper
        anchors.fill: parent
        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: root.dark ? "#1b2a4a" : "#6fa8ff" }
                GradientStop { position: 1; color: root.dark ? "#4a1b3d" : "#ff9ad5" }
            }
        }
        Repeater {
            model: [
                { x: 80, y: 60, r: 170, c: "#ffb000" }, { x: 430, y: 40, r: 120, c: "#00d0a0" },
                { x: 300, y: 300, r: 190, c: "#ff4060" }, { x: 620, y: 300, r: 150, c: "#4060ff" },
                { x: -40, y: 330, r: 140, c: "#a040ff" }
            ]
            Rectangle {
                x: modelData.x; y: modelData.y
                width: modelData.r * 2; height: width; radius: width / 2
                color: modelData.c
                opacity: root.dark ? 0.75 : 0.9
            }
        }
        Column {
            x: 30; y: 24; spacing: 14
            Repeater {
                model: 12
                Text {
                    text: "Wallpaper stripes show the blur · line " + (index + 1)
                    color: "white"; font.pixelSize: 22; font.bold: true
                }
            }
        }
    }

    MaterialBackdrop { id: backdrop; anchors.fill: parent; source: wallpaper }

    component Card: Item {
        id: card
        property string kind
        property string title
        property var symbols: []
        Material { anchors.fill: parent; kind: card.kind; radius: 14 }
        Column {
            anchors.fill: parent
            anchors.margins: 18
            spacing: 10
            Row {
                spacing: 8
                SymbolImage { name: "square.stack.3d.up"; size: 20; color: root.label }
                Text { text: card.title; font.pixelSize: 17; font.bold: true; color: root.label }
            }
            Text {
                text: "Material “" + card.kind + "” over the wallpaper"
                font.pixelSize: 13; color: root.secondary
            }
            Text {
                text: Formatters.byteCount(1234567890) + " in " + Formatters.grouped(1373) + " files"
                font.pixelSize: 13; color: root.label
            }
            Row {
                spacing: 14
                Repeater {
                    model: card.symbols
                    SymbolImage { name: modelData; size: 22; color: root.label }
                }
            }
        }
    }

    Card {
        x: 60; y: 110; width: 320; height: 200
        kind: "regular"; title: "Regular"
        symbols: ["arrow.left.arrow.right", "circle.circle", "chart.pie", "folder.fill", "trash"]
    }
    Card {
        x: 420; y: 200; width: 320; height: 200
        kind: "ultraThin"; title: "Ultra thin"
        symbols: ["xmark", "checkmark", "magnifyingglass", "exclamationmark.triangle.fill", "gearshape"]
    }
}
