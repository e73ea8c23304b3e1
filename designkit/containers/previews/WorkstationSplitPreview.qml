// The split's catalogue preview: three addresses in a 160-point list beside
// "Detail owns the rest", 520 wide on a floater.
pragma ComponentBehavior: Bound
import QtQuick
import Orvia.platform
import Orvia.theme
import Orvia.glass
import Orvia.containers

Floater {
    id: preview

    cornerRadius: 14
    implicitWidth: 520
    implicitHeight: 150

    WorkstationSplit {
        listWidth: 160
        list: Column {
            padding: 12
            spacing: 8
            Repeater {
                model: ["12 Alma Road", "4 Kings Avenue", "Flat 2, Mill St"]
                delegate: Text {
                    required property string modelData
                    text: modelData
                    textFormat: Text.PlainText
                    font.pixelSize: TextStyles.callout
                    color: preview.ForegroundStyle.primary
                }
            }
        }
        detail: Item {
            Text {
                anchors.centerIn: parent
                text: "Detail owns the rest"
                font.pixelSize: TextStyles.body
                color: preview.ForegroundStyle.secondary
            }
        }
    }
}
