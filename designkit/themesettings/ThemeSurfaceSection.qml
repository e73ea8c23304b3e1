pragma ComponentBehavior: Bound
// "Surface Style": five style cards, how much material shows (disabled
// and faint for Solid) with a live sample, and, for Liquid Glass only, the
// glass variant and its tint.
import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic as B
import Orvia.platform
import Orvia.theme
import Orvia.glass

ColumnLayout {
    id: section

    property bool compactPickers: false
    readonly property bool liquidGlass: AppTheme.surfaceStyle === SurfaceStyle.LiquidGlass

    spacing: 10

    ThemeSectionLabel { title: "Surface Style" }
    // A Grid, not a layout, holds the cards, two columns of equal shares
    // on whole points as a grid layout gives them: Qt 6.4's layouts can lay
    // out a card the Repeater has just deleted.
    Grid {
        id: cells
        Layout.fillWidth: true
        // What a grid layout of equal shares asks for: 10 points a column.
        Layout.preferredWidth: cells.columns * (10 + cells.columnSpacing) - cells.columnSpacing
        visible: styleRepeater.count > 0
        columns: 2
        columnSpacing: 8
        rowSpacing: 8
        verticalItemAlignment: Grid.AlignVCenter
        Repeater {
            id: styleRepeater
            model: ThemeVocabulary.surfaceStyles
            delegate: SurfaceStyleCard {
                required property var modelData
                objectName: "theme.surface." + modelData.raw
                required property int index
                readonly property int column: index % cells.columns
                readonly property real step: (cells.width + cells.columnSpacing) / cells.columns
                width: Math.round((column + 1) * step) - Math.round(column * step) - cells.columnSpacing
                surfaceStyle: modelData.value
                isSelected: AppTheme.surfaceStyle === modelData.value
                onClicked: AppTheme.surfaceStyle = modelData.value
            }
        }
    }
    ColumnLayout {
        objectName: "theme.surface.opacityBlock"
        Layout.fillWidth: true
        Layout.topMargin: 6
        spacing: 5
        enabled: AppTheme.surfaceStyle !== SurfaceStyle.Solid
        opacity: enabled ? 1 : 0.4
        RowLayout {
            Layout.fillWidth: true
            spacing: 10
            Text {
                text: "Opaque"
                font.pixelSize: TextStyles.caption2
                color: section.ForegroundStyle.secondary
            }
            B.Slider {
                objectName: "theme.surface.opacity"
                Layout.fillWidth: true
                from: 0
                to: 1
                value: AppTheme.surfaceOpacity
                onMoved: AppTheme.surfaceOpacity = value
                Accessible.name: "Surface opacity"
            }
            Text {
                text: "Glass"
                font.pixelSize: TextStyles.caption2
                color: section.ForegroundStyle.secondary
            }
        }
        SurfaceSample {
            objectName: "theme.surface.sample"
            Layout.fillWidth: true
            Layout.topMargin: 4
            Layout.bottomMargin: 4
            Layout.preferredHeight: 68
        }
        Text {
            Layout.fillWidth: true
            text: "How much of the surface material shows. At 0 every style is a calm solid; raise it to reveal the Liquid Glass / Frosted effect."
            textFormat: Text.PlainText
            font.pixelSize: TextStyles.caption2
            objectName: "theme.hint"
            // Secondary: a hint this small at the tertiary level is near 2:1.
            color: section.ForegroundStyle.secondary
            wrapMode: Text.Wrap
        }
    }
    ThemeGlassBlock {
        objectName: "theme.surface.glassBlock"
        Layout.fillWidth: true
        Layout.topMargin: 6
        visible: section.liquidGlass
        compactPickers: section.compactPickers
    }
}
