// The studio's cards editor: the surface style, how much material shows
// (not for solid) and, for Liquid Glass, its variant, tint and strength.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Orvia.platform
import Orvia.theme
import Orvia.glass
import Orvia.themesettings
import Orvia.studio

ColumnLayout {
    id: panel

    // The studio's state; required.
    property ThemeStudioModel studio
    readonly property int style: AppTheme.surfaceStyle

    spacing: 14

    // A Column, not a layout, holds the cards: Qt 6.4's layouts can lay out
    // a card the Repeater has just deleted.
    Column {
        id: styles
        Layout.fillWidth: true
        visible: styleRepeater.count > 0
        spacing: 6
        Repeater {
            id: styleRepeater
            model: ThemeVocabulary.surfaceStyles
            SurfaceStyleCard {
                required property var modelData
                objectName: "theme.studio.surface." + modelData.raw
                width: styles.width
                surfaceStyle: modelData.value
                isSelected: AppTheme.surfaceStyle === modelData.value
                onClicked: AppTheme.surfaceStyle = modelData.value
            }
        }
    }
    StudioSlider {
        objectName: "studioGlassSlider"
        Layout.fillWidth: true
        visible: panel.style !== SurfaceStyle.Solid
        label: "Glass"
        value: AppTheme.surfaceOpacity
        readout: StudioValues.percentReadout(AppTheme.surfaceOpacity)
        sliderName: "theme.studio.surfaceOpacity"
        onMoved: value => AppTheme.surfaceOpacity = value
    }
    Text {
        Layout.fillWidth: true
        visible: panel.style !== SurfaceStyle.Solid
        wrapMode: Text.WordWrap
        text: qsTr("0 is a calm solid. Raise it to let the material show.")
        color: panel.ForegroundStyle.secondary
        font.pixelSize: TextStyles.caption2
    }
    StudioGroup {
        objectName: "studioGlassGroup"
        Layout.fillWidth: true
        visible: panel.style === SurfaceStyle.LiquidGlass
        title: qsTr("Glass")
        StudioMenu {
            Layout.fillWidth: true
            label: qsTr("Variant")
            options: [{ name: qsTr("Frosted"), value: OrviaGlassVariant.Regular },
                      { name: qsTr("Ultra clear"), value: OrviaGlassVariant.Clear }]
            value: AppTheme.glassVariant
            onPicked: value => AppTheme.glassVariant = value
        }
        StudioColorRow {
            Layout.fillWidth: true
            label: "Tint"
            hex: AppTheme.glassTintHex
            fallback: AppTheme.accent
            resetTitle: qsTr("Reset")
            onPicked: hex => AppTheme.glassTintHex = hex
        }
        StudioSlider {
            Layout.fillWidth: true
            label: "Strength"
            value: AppTheme.glassTintStrength
            readout: StudioValues.percentReadout(AppTheme.glassTintStrength)
            sliderName: "theme.studio.glassTint"
            onMoved: value => AppTheme.glassTintStrength = value
        }
    }
}
