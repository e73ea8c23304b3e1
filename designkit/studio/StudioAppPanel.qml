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
        // A Row, not a layout, holds the cards, each an equal share of the
        // width on whole points as a row layout gives them: Qt 6.4's layouts
        // can lay out a card the Repeater has just deleted.
        Row {
            id: modes
            objectName: "theme.studio.appearance"
            Layout.fillWidth: true
            // What a row layout of equal shares asks for: a point a card.
            Layout.preferredWidth: Math.max(0, modeRepeater.count * (1 + modes.spacing) - modes.spacing)
            visible: modeRepeater.count > 0
            spacing: 8
            Repeater {
                id: modeRepeater
                model: ThemeVocabulary.appearanceModes
                AppearanceModeCard {
                    required property var modelData
                    required property int index
                    readonly property real step: (modes.width + modes.spacing) / modeRepeater.count
                    objectName: "theme.studio.appearance." + modelData.raw
                    width: Math.round((index + 1) * step) - Math.round(index * step) - modes.spacing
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
        // A Grid, not a layout, holds the cells, the columns equal shares of
        // the width on whole points as a grid layout gives them: Qt 6.4's
        // layouts can lay out a cell the Repeater has just deleted.
        Grid {
            id: accents
            Layout.fillWidth: true
            // What a grid layout of 32-point cells asks for.
            Layout.preferredWidth: accents.columns * (32 + 6) - 6
            visible: accentRepeater.count > 0
            columns: Math.max(1, Math.floor((accents.width + 6) / (32 + 6)))
            columnSpacing: 6
            rowSpacing: 8
            Repeater {
                id: accentRepeater
                model: ThemeVocabulary.accentColors
                Item {
                    id: cell
                    required property var modelData
                    required property int index
                    readonly property int column: cell.index % accents.columns
                    readonly property real step: (accents.width + accents.columnSpacing) / accents.columns
                    width: Math.round((cell.column + 1) * cell.step) - Math.round(cell.column * cell.step)
                           - accents.columnSpacing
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
