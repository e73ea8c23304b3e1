// A symbol by its design name ("chart.pie", "xmark"), drawn from the
// Material Icons font in the given size and colour.
import QtQuick
import Orvia.platform

Text {
    id: symbol

    // The symbol's name; an unknown name shows a question mark in a circle.
    property string name: ""
    // The size in points; the glyph fills a square of this size. Default 13
    // (body text).
    property real size: TextStyles.body
    // Default: the primary label colour of the scheme in the environment.
    color: Environment.colorScheme === "dark" ? Qt.rgba(1, 1, 1, 0.85) : Qt.rgba(0, 0, 0, 0.85)

    text: Symbols.glyph(name)
    font.family: Symbols.fontFamily
    font.pixelSize: Math.max(1, Math.round(size))
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    renderType: Text.QtRendering
    Accessible.ignored: true
}
