// A centred error notice: a warning symbol, a title and a message on a
// faint red panel at most 400 points wide.
import QtQuick
import Orvia.platform
import Kelvaro.Widgets

Item {
    id: banner

    property string title: ""
    property string message: ""
    readonly property bool dark: banner.Environment.colorScheme === "dark"

    implicitWidth: 400
    implicitHeight: column.implicitHeight + 48

    Rectangle {
        id: panel
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(400, banner.width)
        height: column.implicitHeight + 48
        radius: 12
        color: AppColors.faded(AppColors.statusRed, 0.1)
        Column {
            id: column
            x: 24
            y: 24
            width: panel.width - 48
            spacing: 12
            SymbolImage {
                anchors.horizontalCenter: parent.horizontalCenter
                name: "exclamationmark.triangle.fill"
                size: 40
                color: AppColors.statusRed
            }
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: banner.title
                color: AppColors.primary(banner.dark, 0.85)
                font.pixelSize: TextStyles.title3
                font.weight: Font.DemiBold
            }
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: banner.message
                textFormat: Text.PlainText
                color: AppColors.primary(banner.dark, 0.55)
                font.pixelSize: TextStyles.body
            }
        }
    }
}
