// A titled slider on its own glass island (brightness, volume).
import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic as B
import Orvia.platform
import Orvia.theme

Item {
    id: island

    // Shown verbatim.
    property string title: ""
    property string minIcon: ""
    property string maxIcon: ""
    // 0…1, two-way.
    property real value: 0
    // Empty: no further symbol.
    property string trailing: ""
    // NaN (default): no fixed width.
    property real fixedWidth: NaN

    implicitWidth: isNaN(fixedWidth) ? column.implicitWidth + 28 : fixedWidth
    implicitHeight: column.implicitHeight + 28

    LiquidGlass {
        anchors.fill: parent
        radius: 20
    }
    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: 14
        spacing: 8
        Text {
            text: island.title
            textFormat: Text.PlainText
            font.pixelSize: TextStyles.callout
            font.weight: Font.DemiBold
            color: island.ForegroundStyle.primary
        }
        RowLayout {
            spacing: 8
            SymbolImage { name: island.minIcon; size: TextStyles.caption; color: island.ForegroundStyle.primary }
            B.Slider {
                Layout.fillWidth: true
                from: 0
                to: 1
                value: island.value
                onMoved: island.value = value
            }
            SymbolImage { name: island.maxIcon; size: TextStyles.caption; color: island.ForegroundStyle.primary }
            SymbolImage {
                visible: island.trailing.length > 0
                name: island.trailing
                size: TextStyles.callout
                color: island.ForegroundStyle.secondary
            }
        }
    }
}
