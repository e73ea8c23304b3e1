// A category's title over the index, pinned while its section scrolls.
import QtQuick
import Orvia

Rectangle {
    id: header

    // The category's display title. Default empty.
    property string title

    objectName: "componentIndex.sectionHeader"
    // Left inset of the title, to line up with the rows. Default 0.
    property real inset: 0

    height: title.implicitHeight + 12
    // The page's own background, so the pinned title shows no band of its own.
    color: Qt.rgba(AppTheme.windowBackground.r, AppTheme.windowBackground.g, AppTheme.windowBackground.b, 0.92)

    Text {
        id: title
        x: header.inset
        anchors.verticalCenter: parent.verticalCenter
        text: header.title
        font.pixelSize: TextStyles.title3
        font.bold: true
        color: header.ForegroundStyle.primary
    }
}
