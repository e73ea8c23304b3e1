// The frame every sheet of the screens shares: a modal card centred over
// the window, in the scheme the screen hands in. Escape asks it to close, as
// its own "Back", "Cancel" or "Done" does, unless it is busy: a delete that
// runs is never hidden behind a key.
import QtQuick
import QtQuick.Templates as T
import Kelvaro.Widgets

T.Popup {
    id: sheet

    // Popups leave the item tree: the screen hands its scheme in (default
    // "light").
    property string colorScheme: "light"
    // A delete runs: Escape leaves the sheet open (default false).
    property bool busy: false
    readonly property bool dark: colorScheme === "dark"

    // Escape was pressed while the sheet is open and not busy: the sheet
    // closes the way its own button closes it.
    signal closeRequested()

    parent: T.Overlay.overlay
    anchors.centerIn: parent
    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding)
    modal: true
    // Only Escape closes it, through the shortcut below: a sheet shown while
    // its model holds something open closes through that model.
    closePolicy: T.Popup.NoAutoClose

    background: Rectangle {
        radius: 14
        color: sheet.dark ? "#2a2a2c" : "#f7f7f7"
        border.width: 1
        border.color: AppColors.hairline(sheet.dark)
    }
    // The desktop style's dimming behind a modal popup.
    T.Overlay.modal: Rectangle {
        color: Qt.rgba(0, 0, 0, 18 / 255)
    }

    Shortcut {
        sequence: "Escape"
        enabled: sheet.visible && !sheet.busy
        onActivated: sheet.closeRequested()
    }
}
