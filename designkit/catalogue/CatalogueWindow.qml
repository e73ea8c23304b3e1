// The catalogue program's window: the component index, under a header that
// chooses the page. Its colours follow the kit's appearance setting.
import QtQuick
import QtQuick.Controls
import Orvia

ApplicationWindow {
    id: window

    width: 1100
    height: 800
    minimumWidth: 640
    minimumHeight: 480
    title: "Orvia Components"
    color: AppTheme.windowBackground
    palette.window: AppTheme.windowBackground
    palette.windowText: AppTheme.textPrimary
    palette.text: AppTheme.textPrimary
    palette.base: AppTheme.windowBackground
    palette.highlight: AppTheme.accent

    Item {
        id: content
        anchors.fill: parent
        Environment.colorScheme: Appearance.colorScheme

        ComponentIndexView {
            id: index
            objectName: "componentIndex"
            anchors.fill: parent
        }
    }
}
