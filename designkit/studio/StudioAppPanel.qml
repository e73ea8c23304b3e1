// The studio's whole-app editor: colour scheme, accent, text size, density
// (when the host honours it) and the spacing scale, each written to the
// shared theme at once.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Orvia.platform
import Orvia.theme
import Orvia.themesettings
import Orvia.studio

ColumnLayout {
    id: panel

    // The studio's state; required.
    property ThemeStudioModel studio

    spacing: 16

    StudioGroup {
        Layout.fillWidth: true
        title: qsTr("Colour scheme")
        RowLayout {
            objectName: "theme.studio.appearance"
            Layout.fillWidth: true
            spacing: 8
            Repeater {
                model: ThemeVocabulary.appearanceModes
                AppearanceModeCard {
                    required property var modelData
                    objectName: "theme.studio.appearance." + modelData.raw
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    mode: modelData.value
                    isSelected: AppTheme.appearance === modelData.value
                    onClicked: AppTheme.appearance = modelData.value
                }
            }
        }
    }
    StudioGroup {
        Layout.fillWidth: true
        title: qsTr("Accent")
        // As many 32-point columns as fit, 6 apart; rows 8 apart.
        GridLayout {
            id: accents
            Layout.fillWidth: true
            columns: Math.max(1, Math.floor((accents.width + 6) / (32 + 6)))
            columnSpacing: 6
            rowSpacing: 8
            Repeater {
                model: ThemeVocabulary.accentColors
                Item {
                    id: cell
                    required property var modelData
                    Layout.fillWidth: true
                    Layout.minimumWidth: 32
                    implicitHeight: swatch.height
                    AccentSwatch {
                        id: swatch
                        objectName: "theme.studio.accent." + cell.modelData.title
                        anchors.centerIn: parent
                        accentColor: cell.modelData.value
                        isSelected: AppTheme.accentColor === cell.modelData.value
                        onClicked: AppTheme.accentColor = cell.modelData.value
                    }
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
