// The bar under the workspace while the cleanup tray holds items: what it
// holds and frees, "Clear" and "Review…".
import QtQuick
import QtQuick.Layouts
import Orvia.platform
import Kelvaro.Widgets
import Kelvaro.Diskspace

ScreenCard {
    id: bar

    required property DiskSpaceViewModel viewModel

    readonly property bool dark: bar.Environment.colorScheme === "dark"

    tint: AppColors.dangerRed
    padding: 10
    implicitHeight: row.implicitHeight + 2 * padding
    Accessible.name: qsTr("Cleanup")

    RowLayout {
        id: row
        width: bar.width - 2 * bar.padding
        spacing: 10
        SymbolImage {
            name: "trash"
            size: 14
            color: AppColors.dangerRed
        }
        Text {
            text: qsTr("Cleanup")
            font.pixelSize: 13
            font.weight: Font.DemiBold
            color: AppColors.primary(bar.dark, 0.9)
        }
        Text {
            Layout.fillWidth: true
            text: bar.viewModel.cleanupTray.summary
            elide: Text.ElideRight
            font.pixelSize: 12
            color: AppColors.primary(bar.dark, 0.55)
        }
        PillButton {
            text: qsTr("Clear")
            compact: true
            onClicked: bar.viewModel.cleanupTray.clear()
        }
        PillButton {
            text: qsTr("Review…")
            symbol: "trash"
            compact: true
            destructive: true
            onClicked: bar.viewModel.reviewTray()
        }
    }
}
