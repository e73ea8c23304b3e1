// The workspace's notice of a failed Trash run or level load: the warning
// symbol, the title and the message in one strip on a faint red panel, low
// enough that the map keeps its room on the smallest window.
import QtQuick
import QtQuick.Layouts
import Orvia.platform
import Kelvaro.Widgets

Rectangle {
    id: strip

    property string title: ""
    property string message: ""
    readonly property bool dark: strip.Environment.colorScheme === "dark"

    implicitHeight: row.implicitHeight + 16
    radius: 10
    color: AppColors.faded(AppColors.statusRed, 0.1)

    RowLayout {
        id: row
        x: 12
        y: 8
        width: strip.width - 24
        spacing: 8
        SymbolImage {
            Layout.alignment: Qt.AlignTop
            name: "exclamationmark.triangle.fill"
            size: 15
            color: AppColors.statusRed
        }
        Text {
            Layout.alignment: Qt.AlignTop
            text: strip.title
            color: AppColors.primary(strip.dark, 0.85)
            font.pixelSize: 13
            font.weight: Font.DemiBold
        }
        Text {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop
            text: strip.message
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: AppColors.primary(strip.dark, 0.55)
            font.pixelSize: 13
        }
    }
}
