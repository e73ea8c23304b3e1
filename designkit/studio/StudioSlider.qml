// A labelled slider of the studio: the label in a 58-point column, the
// slider, and the caller's readout in a 40-point column. Each move writes
// through `moved`; the row never formats the value itself.
//   StudioSlider { label: "Dim"; value: AppTheme.wallpaperDim; to: 0.85
//                  readout: StudioValues.percentReadout(value); onMoved: v => AppTheme.wallpaperDim = v }
import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic as B
import Orvia.platform
import Orvia.theme

RowLayout {
    id: row

    // Shown at the left and the slider's accessible name; default "".
    property string label: ""
    // The value shown; default 0.
    property real value: 0
    property real from: 0
    property real to: 1
    // The value as text, also the accessible value; default "".
    property string readout: ""
    // The slider's object name (its identifier); default "".
    property string sliderName: ""

    // A drag step or key press set this value.
    signal moved(real value)

    spacing: 8

    Text {
        Layout.preferredWidth: 58
        Layout.maximumWidth: 58
        text: row.label
        elide: Text.ElideRight
        color: row.ForegroundStyle.primary
        font.pixelSize: TextStyles.caption
    }
    B.Slider {
        id: slider
        objectName: row.sliderName
        Layout.fillWidth: true
        from: row.from
        to: row.to
        value: row.value
        onMoved: row.moved(slider.value)
        Accessible.name: row.label
        Accessible.description: row.readout
    }
    Text {
        objectName: "studioSliderReadout"
        Layout.preferredWidth: 40
        Layout.maximumWidth: 40
        horizontalAlignment: Text.AlignRight
        text: row.readout
        color: row.ForegroundStyle.secondary
        font.pixelSize: TextStyles.caption
    }
}
