// The ambient backdrops side by side, each under a glass card.
import QtQuick
import QtQuick.Layouts
import Orvia

Item {
    width: 1200
    height: 520
    Environment.overrides: ({ materialBackdrop: backdrop })

    Grid {
        id: ground
        anchors.fill: parent
        columns: 3
        AnimatedGradient { width: 400; height: 260; kind: OrviaBackdrop.Aurora; animated: false }
        AnimatedGradient { width: 400; height: 260; kind: OrviaBackdrop.Sunset; animated: false }
        AnimatedGradient { width: 400; height: 260; kind: OrviaBackdrop.Ocean; animated: false }
        SigilBackdrop { width: 400; height: 260 }
        GridPattern { width: 400; height: 260 }
        AnimatedGradient { width: 400; height: 260; kind: OrviaBackdrop.Photo; animated: false }
    }
    MaterialBackdrop {
        id: backdrop
        anchors.fill: parent
        source: ground
    }
    Repeater {
        model: 6
        GlassSlab {
            id: label
            required property int index
            x: (index % 3) * 400 + 120
            y: Math.floor(index / 3) * 260 + 90
            width: 160
            height: 80
            cornerRadius: 20
            Text {
                text: ["Aurora", "Sunset", "Ocean", "Sigil", "Grid", "Photo\u2026"][label.index]
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                font.pixelSize: TextStyles.headline
                color: Glass.styleOf(Environment.glassWidgetStyle).label
            }
        }
    }
}
