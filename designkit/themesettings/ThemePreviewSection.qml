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
    RowLayout {
        Layout.fillWidth: true
        spacing: 10
        Repeater {
            model: ThemeSettings.previewMetrics
            delegate: Item {
                id: metric
                required property var modelData
                objectName: "metric." + modelData.label
                Layout.fillWidth: true
                Layout.preferredWidth: 10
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
