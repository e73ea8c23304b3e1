// Catalogue preview: a long sentence on a reading surface inside regular
// liquid glass, at most 520 wide.
import QtQuick
import Orvia.platform
import Orvia.theme
import Orvia.glass

Item {
    id: sample

    width: 520
    implicitHeight: reading.implicitHeight + 24

    LiquidGlass {
        anchors.fill: parent
        radius: 24
    }
    ReadingSurface {
        id: reading
        anchors.fill: parent
        anchors.margins: 12
        cornerRadius: 18
        padding: 16
        Text {
            text: "Long-form text tolerates far less background motion than controls do. The reading "
                  + "surface calms the backdrop under the words without losing the glass around them."
            wrapMode: Text.Wrap
            font.pixelSize: TextStyles.callout
            color: sample.ForegroundStyle.primary
        }
    }
}
