// The studio's whole-app editor: colour scheme, accent, text size, density
// (when the host honours it) and the spacing scale, each written to the
// shared theme at once.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Orvia

ColumnLayout {
    id: panel

    // The studio's state; required.
    property ThemeStudioModel studio
    readonly property bool dark: panel.Environment.colorScheme === "dark"

    spacing: 16

    StudioGroup {
        Layout.fillWidth: true
        title: qsTr("Colour scheme")
        SegmentedControl {
            objectName: "theme.studio.appearance"
            title: qsTr("Colour scheme")
            options: StudioValues.segmentOptions(ThemeVocabulary.appearanceModes)
            current: AppTheme.appearance
            onActivated: value => AppTheme.appearance = value
        }
    }
    StudioGroup {
        Layout.fillWidth: true
        title: qsTr("Accent")
        Flow {
            Layout.fillWidth: true
            spacing: 6
            Repeater {
                model: ThemeVocabulary.accentColors
                StudioAccentSwatch {
                    required property var modelData
                    accent: modelData.value
                    title: modelData.title
                    dark: panel.dark
                }
            }
        }
    }
    StudioGroup {
        Layout.fillWidth: true
        title: qsTr("Text size")
        StudioMenu {
            Layout.fillWidth: true
            label: qsTr("Text size")
            labelHidden: true
            menuName: "theme.studio.textSize"
            options: StudioValues.menuOptions(ThemeVocabulary.textSizes)
            value: AppTheme.textSize
            onPicked: value => AppTheme.textSize = value
        }
        Text {
            objectName: "studioTextSizeDescription"
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
            text: StudioValues.textSizeDescription(AppTheme.textSize)
            color: panel.ForegroundStyle.secondary
            font.pixelSize: TextStyles.caption2
        }
    }
    StudioGroup {
        objectName: "studioDensityGroup"
        Layout.fillWidth: true
        visible: panel.studio !== null && panel.studio.hasDensity
        title: qsTr("Density")
        StudioMenu {
            Layout.fillWidth: true
            label: qsTr("Density")
            labelHidden: true
            menuName: "theme.studio.density"
            options: [{ name: qsTr("Comfortable"), value: Density.Comfortable },
                      { name: qsTr("Compact"), value: Density.Compact }]
            value: AppTheme.density
            onPicked: value => AppTheme.density = value
        }
    }
    StudioGroup {
        Layout.fillWidth: true
        title: qsTr("Spacing scale")
        StudioSlider {
            Layout.fillWidth: true
            label: "Base"
            from: 12
            to: 18
            value: AppTheme.scaleBase
            readout: StudioValues.pointReadout(AppTheme.scaleBase)
            sliderName: "theme.studio.scaleBase"
            onMoved: value => AppTheme.scaleBase = value
        }
        StudioMenu {
            Layout.fillWidth: true
            label: qsTr("Ratio")
            menuName: "theme.studio.scaleRatio"
            options: StudioValues.namedRatios()
            value: AppTheme.scaleRatio
            onPicked: value => AppTheme.scaleRatio = value
        }
        Text {
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
            text: qsTr("Every spacing and corner radius in the kit derives from base × ratio.")
            color: panel.ForegroundStyle.secondary
            font.pixelSize: TextStyles.caption2
        }
    }
}
