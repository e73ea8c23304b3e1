// One entry of the component index: name, scheme switch and category title,
// the summary, the sample code, and the live preview on its own backdrop.
// The switch starts at the entry's scheme each time the row is made and
// changes only this row's preview.
import QtQuick
import Orvia.platform
import Orvia.theme

Item {
    id: row

    required property string specId
    required property string name
    required property string categoryTitle
    required property string summary
    required property string code
    required property real previewHeight
    required property bool previewDark
    required property url preview
    required property bool hasPreview

    // The scheme of this row's preview; the switch writes it.
    property bool dark: previewDark
    readonly property alias previewFrame: frame

    implicitHeight: column.implicitHeight + 28

    Rectangle {
        anchors.fill: parent
        radius: 12
        color: Qt.rgba(row.ForegroundStyle.primary.r, row.ForegroundStyle.primary.g,
                       row.ForegroundStyle.primary.b, 0.1 * 0.25)
    }

    Column {
        id: column
        x: 14
        y: 14
        width: row.width - 28
        spacing: 10

        Item {
            width: column.width
            height: Math.max(title.implicitHeight, scheme.implicitHeight)
            // The row's own small print reads at 4.5:1 on the row in light
            // too; the preview below keeps the platform's levels.
            ReadableText.enabled: true

            Text {
                id: title
                anchors.left: parent.left
                anchors.right: scheme.visible ? scheme.left : category.left
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                text: row.name
                elide: Text.ElideRight
                font.pixelSize: TextStyles.headline
                font.bold: true
                color: row.ForegroundStyle.primary
            }
            SegmentedControl {
                id: scheme
                objectName: "componentIndex.scheme." + row.specId
                anchors.right: category.left
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                height: 20
                visible: row.hasPreview
                title: "Appearance"
                options: [{ value: true, symbol: "moon.fill", help: "Dark" },
                          { value: false, symbol: "sun.max.fill", help: "Light" }]
                current: row.dark
                onActivated: (value) => row.dark = value
            }
            Text {
                id: category
                objectName: "componentIndex.category"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: row.categoryTitle
                font.pixelSize: TextStyles.caption2
                // Secondary, not tertiary: tertiary stays near 2:1 on the row.
                color: category.ForegroundStyle.secondary
            }
        }

        Text {
            id: summaryText
            objectName: "componentIndex.summary"
            width: column.width
            text: row.summary
            wrapMode: Text.Wrap
            font.pixelSize: TextStyles.subheadline
            color: summaryText.ForegroundStyle.secondary
            ReadableText.enabled: true
        }

        Rectangle {
            width: column.width
            height: codeText.implicitHeight + 16
            radius: 7
            // A shade under the code: deep in dark, light in light.
            color: Qt.rgba(0, 0, 0, row.Environment.colorScheme === "dark" ? 0.22 : 0.06)
            TextEdit {
                id: codeText
                x: 8
                y: 8
                width: parent.width - 16
                text: row.code
                readOnly: true
                selectByMouse: true
                wrapMode: TextEdit.Wrap
                textFormat: TextEdit.PlainText
                font.family: "monospace"
                font.pointSize: TextStyles.qtPointSize(11.5)
                color: row.ForegroundStyle.primary
                selectionColor: AppTheme.accent
            }
        }

        PreviewFrame {
            id: frame
            width: column.width
            height: row.previewHeight
            visible: row.hasPreview
            source: row.hasPreview ? row.preview : ""
            dark: row.dark
        }
    }
}
