// The stage of one catalogue preview: a backdrop for its scheme (a dark
// gradient corner to corner, or the light system wallpaper), the preview
// centred on it, padded by 14, cut to a rounded frame. The frame is its
// own colour scheme and its own backdrop scope, so glass in the preview
// blurs this row's backdrop. The preview is loaded once: a scheme change
// recolours it in place and keeps its state.
import QtQuick
import QtQuick.Shapes
import Orvia.platform
import Orvia.theme
import Orvia.wallpaper

Item {
    id: frame

    // The preview's QML file.
    property url source
    // Whether the preview is drawn in the dark scheme. Default true.
    property bool dark: true
    readonly property Item preview: loader.item as Item

    clip: true
    Environment.colorScheme: frame.dark ? "dark" : "light"
    Environment.overrides: ({ materialBackdrop: backdrop })
    layer.enabled: GraphicsInfo.api !== GraphicsInfo.Software
    layer.effect: RoundedClip { radius: 12 }

    Item {
        id: stage
        anchors.fill: parent

        Shape {
            anchors.fill: parent
            visible: frame.dark
            opacity: 0.85
            ShapePath {
                strokeColor: "transparent"
                fillGradient: LinearGradient {
                    x1: 0; y1: 0
                    x2: frame.width; y2: frame.height
                    GradientStop { position: 0; color: "#64D2FF" }
                    GradientStop { position: 1 / 3; color: "#0A84FF" }
                    GradientStop { position: 2 / 3; color: "#5E5CE6" }
                    GradientStop { position: 1; color: "black" }
                }
                startX: 0; startY: 0
                PathLine { x: frame.width; y: 0 }
                PathLine { x: frame.width; y: frame.height }
                PathLine { x: 0; y: frame.height }
                PathLine { x: 0; y: 0 }
            }
        }
        WallpaperGradientFill {
            anchors.fill: parent
            visible: !frame.dark
            gradient: WallpaperGradient.System
            dark: false
        }
    }

    MaterialBackdrop {
        id: backdrop
        anchors.fill: parent
        source: stage
    }

    // A preview is laid out at its own size: one that fits the stage less
    // its padding of 14 keeps that padding; a larger one reaches past it and
    // is cut at the rounded frame, never drawn smaller.
    Loader {
        id: loader
        anchors.centerIn: parent
        source: frame.source
    }
}
