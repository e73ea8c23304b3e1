// The cleanup check box beside a list row: adds its item to the tray or
// takes it out; checked and disabled inside a folder that is in the tray.
import QtQuick
import QtQuick.Controls
import Orvia.platform
import Orvia.theme
import Kelvaro.Widgets
import Kelvaro.Diskspace

AbstractButton {
    id: toggle

    required property DiskSpaceViewModel viewModel
    required property spaceNode item
    // Follows the tray: re-read whenever it changes.
    readonly property trayToggleFace face: toggle.viewModel.trayToggle(toggle.item, toggle.viewModel.cleanupTray.revision)

    implicitWidth: 22
    implicitHeight: 22
    enabled: face.enabled
    opacity: face.refused ? 0.3 : 1
    hoverEnabled: true
    Accessible.name: face.accessibleName
    ToolTip.visible: hovered
    ToolTip.text: PathDisplay.plainToolTip(face.tooltip)
    ToolTip.delay: 500

    background: FocusRing {
        objectName: "focusRing"
        visible: toggle.visualFocus
    }
    contentItem: SymbolImage {
        objectName: "trayToggleSymbol"
        name: toggle.face.checked ? "checkmark.square.fill" : "square"
        size: 14
        color: toggle.face.checked ? AppColors.dangerRed : ForegroundStyle.secondary
    }
    onClicked: toggle.viewModel.toggleTray(toggle.item)
}
