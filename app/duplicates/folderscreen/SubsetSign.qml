// The sign "⊂" drawn in lines: at the badges' small sizes the font's glyph
// is a lowercase c, so "B ⊂ A" read as "B C A". Give it the height of a
// capital letter; its arms open to the right.
import QtQuick

Item {
    id: sign

    // The ink. Default black.
    property color color: "black"
    // The lines' width. Default 1.2.
    property real lineWidth: 1.2

    implicitWidth: 7
    implicitHeight: 7

    // The left half of a ring…
    Item {
        width: sign.height / 2
        height: sign.height
        clip: true
        Rectangle {
            width: sign.height
            height: sign.height
            radius: height / 2
            color: "transparent"
            border.width: sign.lineWidth
            border.color: sign.color
        }
    }
    // …and its two arms.
    Rectangle {
        x: sign.height / 2
        width: sign.width - x
        height: sign.lineWidth
        color: sign.color
    }
    Rectangle {
        x: sign.height / 2
        y: sign.height - height
        width: sign.width - x
        height: sign.lineWidth
        color: sign.color
    }
}
