// The Breakdown section: the type legend, the largest folders and the
// largest files below the node the map shows, side by side.
import QtQuick
import QtQuick.Layouts
import Kelvaro.Diskspace

RowLayout {
    id: section

    required property DiskSpaceViewModel viewModel

    spacing: 10

    TypeLegend {
        objectName: "typeLegend"
        Layout.preferredWidth: 270
        Layout.alignment: Qt.AlignTop
        viewModel: section.viewModel
    }
    LargestList {
        objectName: "largestFolders"
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        Layout.alignment: Qt.AlignTop
        viewModel: section.viewModel
        files: false
    }
    LargestList {
        objectName: "largestFiles"
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        Layout.alignment: Qt.AlignTop
        viewModel: section.viewModel
        files: true
    }
}
