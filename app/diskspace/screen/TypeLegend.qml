// The "By Type" card of the breakdown: the file types of the whole scan or
// of the folder shown, largest first, each with its share; a click filters
// the largest files to that type, a second click clears the filter.
import QtQuick
import QtQuick.Layouts
import Orvia.theme
import Orvia.instruments
import Kelvaro.Widgets
import Kelvaro.Diskspace

ScreenCard {
    id: card

    required property DiskSpaceViewModel viewModel

    padding: 12
    implicitHeight: column.implicitHeight + 2 * padding

    ColumnLayout {
        id: column
        width: card.width - 2 * card.padding
        spacing: 6

        CardHeader {
            Layout.fillWidth: true
            symbol: "square.stack.3d.up"
            title: qsTr("By Type")
            Text {
                objectName: "legendScope"
                text: card.viewModel.breakdown.typeLegendScope
                font.pixelSize: 11
                color: ForegroundStyle.secondary
            }
        }
        CategoryShareList {
            objectName: "typeShares"
            Layout.fillWidth: true
            items: card.viewModel.breakdown.typeLegend
            selectedID: card.viewModel.breakdown.largestType === "" ? undefined : card.viewModel.breakdown.largestType
            segments: 30
            onToggled: item => card.viewModel.breakdown.toggleLegendType(item.id)
        }
    }
}
