// The studio's message-box editor: the glass tint (else the accent) and its
// strength.
import QtQuick
import QtQuick.Layouts
import Orvia.platform
import Orvia.theme
import Orvia.studio

ColumnLayout {
    id: panel

    // The studio's state; required.
    property ThemeStudioModel studio
    readonly property bool dark: panel.Environment.colorScheme === "dark"

    spacing: 14

    StudioColorRow {
        Layout.fillWidth: true
        label: "Tint"
        hex: AppTheme.composerTintHex
        fallback: StudioValues.accentColor(AppTheme.accentColor, panel.dark)
        resetTitle: qsTr("Follow accent")
        onPicked: hex => AppTheme.composerTintHex = hex
    }
    StudioSlider {
        Layout.fillWidth: true
        label: "Strength"
        to: 0.6
        value: AppTheme.composerTintStrength
        readout: StudioValues.percentReadout(AppTheme.composerTintStrength)
        sliderName: "theme.studio.composerStrength"
        onMoved: value => AppTheme.composerTintStrength = value
    }
    Text {
        Layout.fillWidth: true
        wrapMode: Text.WordWrap
        text: qsTr("With no tint of its own the box takes the accent colour. Strength 0 is bare glass.")
        color: panel.ForegroundStyle.secondary
        font.pixelSize: TextStyles.caption2
    }
}
