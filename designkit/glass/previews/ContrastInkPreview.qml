// Catalogue preview: one capsule per accent preset, its name in the preset's
// contrast ink.
pragma ComponentBehavior: Bound
import QtQuick
import Orvia.platform
import Orvia.glass

Row {
    id: swatches

    readonly property bool dark: swatches.Environment.colorScheme === "dark"

    spacing: 6

    Repeater {
        model: Glass.accentSwatches(swatches.dark)
        Rectangle {
            id: swatch
            required property var modelData
            width: label.implicitWidth
            height: label.implicitHeight
            radius: height / 2
            color: modelData.color
            Text {
                id: label
                leftPadding: 8
                rightPadding: 8
                topPadding: 5
                bottomPadding: 5
                text: swatch.modelData.title
                font.pixelSize: TextStyles.caption
                font.weight: Font.DemiBold
                color: swatch.modelData.ink
            }
        }
    }
}
