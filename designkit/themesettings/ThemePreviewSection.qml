pragma ComponentBehavior: Bound
// "Preview": three metric cards and a short list on the themed panel fill,
// so the choices above show on real content. No controls.
import QtQuick
import QtQuick.Layouts
import Orvia.platform
import Orvia.theme
import Orvia.glass
import Orvia.themesettings

ColumnLayout {
    id: section

    spacing: 10

    ThemeSectionLabel { title: "Preview" }
    // A Row, not a layout, holds the cards, each an equal share of the
    // width on whole points as a row layout gives them: Qt 6.4's layouts can
    // lay out a card the Repeater has just deleted.
    Row {
        id: metrics
        Layout.fillWidth: true
        // What a row layout of equal shares asks for: 10 points a card.
        Layout.preferredWidth: Math.max(0, metricRepeater.count * (10 + metrics.spacing) - metrics.spacing)
        visible: metricRepeater.count > 0
        spacing: 10
        Repeater {
            id: metricRepeater
            model: ThemeSettings.previewMetrics
            delegate: Item {
                id: metric
                required property var modelData
                objectName: "metric." + modelData.label
                required property int index
                readonly property real step: (metrics.width + metrics.spacing) / metricRepeater.count
                width: Math.round((index + 1) * step) - Math.round(index * step) - metrics.spacing
                implicitHeight: metricColumn.implicitHeight + 24
                SurfaceBackground {
                    anchors.fill: parent
                    cornerRadius: 10
                }
                Column {
                    id: metricColumn
                    x: 12
                    y: 12
                    width: parent.width - 24
                    spacing: 6
                    SymbolImage {
                        name: metric.modelData.icon
                        size: TextStyles.title3
                        color: AppTheme.accent
                    }
                    Text {
                        text: metric.modelData.value
                        textFormat: Text.PlainText
                        font.pixelSize: TextStyles.title2
                        font.bold: true
                        color: section.ForegroundStyle.primary
                    }
                    Text {
                        text: metric.modelData.label
                        textFormat: Text.PlainText
                        font.pixelSize: TextStyles.caption
                        color: section.ForegroundStyle.secondary
                    }
                }
            }
        }
    }
    Item {
        objectName: "theme.preview.list"
        Layout.fillWidth: true
        implicitHeight: list.implicitHeight
        SurfaceBackground {
            anchors.fill: parent
            cornerRadius: 10
        }
        Column {
            id: list
            width: parent.width
            Repeater {
                model: ThemeSettings.previewRows
                delegate: Item {
                    id: listRow
                    required property var modelData
                    width: list.width
                    height: 20 + rowLabel.implicitHeight
                    Text {
                        id: rowLabel
                        x: 14
                        anchors.verticalCenter: parent.verticalCenter
                        text: listRow.modelData.label
                        textFormat: Text.PlainText
                        font.pixelSize: TextStyles.body
                        color: section.ForegroundStyle.primary
                    }
                    Text {
                        anchors.right: parent.right
                        anchors.rightMargin: 14
                        anchors.verticalCenter: parent.verticalCenter
                        text: listRow.modelData.value
                        textFormat: Text.PlainText
                        font.pixelSize: TextStyles.body
                        color: section.ForegroundStyle.secondary
                    }
                    Rectangle {
                        objectName: "divider"
                        visible: listRow.modelData.divider
                        x: 14
                        width: parent.width - 14
                        height: 1
                        anchors.bottom: parent.bottom
                        color: AppTheme.separator
                    }
                }
            }
        }
    }
}
