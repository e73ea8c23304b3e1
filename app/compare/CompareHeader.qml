// The bar above the panes while a result is held: the verdict readout and
// one filter chip per compare status.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Orvia.theme
import Orvia.instruments
import Kelvaro.Widgets
import Kelvaro.Compare

Rectangle {
    id: header

    required property CompareFoldersViewModel viewModel
    readonly property CompareFigures figures: header.viewModel ? header.viewModel.figures : null
    // The page's filter (a status's raw text, or empty).
    property string activeFilter: ""
    property color accent: "#34c759"

    readonly property color primary: ForegroundStyle.primary
    readonly property var chips: header.figures ? header.figures.chips : []

    // A chip was pressed.
    signal toggleFilter(string status)

    implicitHeight: row.implicitHeight + 16
    color: Qt.rgba(primary.r, primary.g, primary.b, 0.06)

    function chipTint(status: string): color {
        return AppColors.fileStatus(status, header.accent)
    }

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        anchors.topMargin: 8
        anchors.bottomMargin: 8
        spacing: 8

        InstrumentReadout {
            objectName: "verdict"
            Layout.alignment: Qt.AlignVCenter
            label: header.figures ? header.figures.verdictLabel : ""
            value: header.figures ? header.figures.verdictValue : ""
            tint: header.figures && header.figures.differs ? InstrumentTokens.red : InstrumentTokens.green
            size: 15
        }
        HeaderChip {
            objectName: "chip:identical"
            slot: 0
        }
        HeaderChip {
            objectName: "chip:only_a"
            slot: 1
        }
        HeaderChip {
            objectName: "chip:only_b"
            slot: 2
        }
        HeaderChip {
            objectName: "chip:modified"
            slot: 3
        }
    }

    // One chip, filled from the model's chip at `slot`. Four fixed chips, not
    // a Repeater: a new result would replace a Repeater's items while the row
    // lays them out.
    component HeaderChip: FilterChip {
        id: slotChip
        property int slot: 0
        readonly property var entry: header.chips.length > slotChip.slot ? header.chips[slotChip.slot] : null
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        title: slotChip.entry ? slotChip.entry.title : ""
        status: slotChip.entry ? slotChip.entry.status : ""
        countText: slotChip.entry ? slotChip.entry.countText : ""
        meterLabel: slotChip.entry ? slotChip.entry.meterLabel : ""
        share: slotChip.entry ? slotChip.entry.share : 0
        tint: header.chipTint(slotChip.status)
        active: header.activeFilter !== "" && header.activeFilter === slotChip.status
        onClicked: header.toggleFilter(slotChip.status)
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: Qt.rgba(header.primary.r, header.primary.g, header.primary.b, 0.08)
    }
}
