// The small "xmark" that closes a banner.
import QtQuick
import QtQuick.Controls
import Orvia.platform
import Kelvaro.Widgets

ToolButton {
    id: button

    readonly property bool dark: button.Environment.colorScheme === "dark"

    implicitWidth: 20
    implicitHeight: 20
    padding: 0
    background: Item {}
    contentItem: SymbolImage {
        name: "xmark"
        size: 10
        color: AppColors.primary(button.dark, 0.55)
    }
}
