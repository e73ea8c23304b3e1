// The modal open over a host on the aurora: scrim, card, content.
import QtQuick
import QtQuick.Layouts
import Orvia

GlassStage {
    width: 800
    height: 520

    GlassModal {
        anchors.fill: parent
        maxWidth: 320
        presented: true
        content: Component {
            ColumnLayout {
                spacing: 12
                Text {
                    Layout.alignment: Qt.AlignHCenter
                    Layout.topMargin: 24
                    Layout.leftMargin: 24
                    Layout.rightMargin: 24
                    text: "Glass modal"
                    font.pixelSize: TextStyles.headline
                    font.bold: true
                    color: ForegroundStyle.primary
                }
                OrviaButton {
                    Layout.alignment: Qt.AlignHCenter
                    Layout.bottomMargin: 24
                    text: "Close"
                    kind: "glass"
                }
            }
        }
    }
}
