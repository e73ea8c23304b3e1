// A menu item that shows a keyboard shortcut at its right end. The shortcut
// itself belongs to one Action of the window: two equal shortcuts would
// cancel each other.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

MenuItem {
    id: item

    // The shortcut as shown, such as "Ctrl+,"; empty shows none.
    property string shortcutText: ""

    contentItem: RowLayout {
        spacing: 32

        Text {
            Layout.fillWidth: true
            text: item.text
            font: item.font
            color: item.palette.windowText
            elide: Text.ElideRight
        }
        Text {
            visible: item.shortcutText !== ""
            text: item.shortcutText
            font: item.font
            color: item.palette.placeholderText
        }
    }
}
