// The studio's buttons editor: the default kind, size and corner radius of
// themed buttons.
import QtQuick
import QtQuick.Layouts
import Orvia.platform
import Orvia.theme
import Orvia.studio

ColumnLayout {
    id: panel

    // The studio's state; required.
    property ThemeStudioModel studio

    spacing: 14

    StudioMenu {
        Layout.fillWidth: true
        label: qsTr("Style")
        menuName: "theme.studio.buttonKind"
        options: StudioValues.menuOptions(ThemeVocabulary.buttonKinds, true, true)
        value: AppTheme.buttonKind
        onPicked: value => AppTheme.buttonKind = value
    }
    StudioMenu {
        Layout.fillWidth: true
        label: qsTr("Size")
        menuName: "theme.studio.buttonSize"
        options: StudioValues.menuOptions(ThemeVocabulary.buttonSizes, true, true)
        value: AppTheme.buttonSize
        onPicked: value => AppTheme.buttonSize = value
    }
    StudioSlider {
        Layout.fillWidth: true
        label: "Radius"
        to: 30
        value: AppTheme.buttonRadius
        readout: StudioValues.radiusReadout(AppTheme.buttonRadius)
        sliderName: "theme.studio.buttonRadius"
        onMoved: value => AppTheme.buttonRadius = value
    }
    Text {
        Layout.fillWidth: true
        wrapMode: Text.WordWrap
        text: qsTr("Radius 0 follows the spacing scale; 30 is a pill.")
        color: panel.ForegroundStyle.secondary
        font.pixelSize: TextStyles.caption2
    }
}
