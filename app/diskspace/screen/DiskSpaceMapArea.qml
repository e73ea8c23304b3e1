// The map section's area: a spinner while the first level loads, the
// failure's text in its place when that load failed.
import QtQuick
import QtQuick.Controls
import Orvia
import Kelvaro

GlassCard {
    id: area

    required property DiskSpaceViewModel viewModel

    readonly property bool dark: area.Environment.colorScheme === "dark"
    readonly property bool failed: !viewModel.hasLevel && viewModel.errorMessage !== ""

    padding: 10

    Item {
        width: area.width - 2 * area.padding
        height: area.height - 2 * area.padding

        BusyIndicator {
            anchors.centerIn: parent
            running: area.visible && !area.viewModel.hasLevel && !area.failed
            visible: running
        }
        Text {
            anchors.centerIn: parent
            width: Math.min(parent.width - 40, 420)
            visible: area.failed
            text: area.viewModel.errorMessage
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            font.pixelSize: 13
            color: AppColors.dangerRed
        }
    }
}
