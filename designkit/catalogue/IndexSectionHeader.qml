// A category's title over the index, pinned while its section scrolls.
import QtQuick
import Orvia.platform
import Orvia.theme

Rectangle {
    id: header

    // The category's display title. Default empty.
    property string title

    objectName: "componentIndex.sectionHeader"
    // Left inset of the title, to line up with the rows. Default 0.
    property real inset: 0

    height: title.implicitHeight + 12
    // The page's own background, so the pinned title shows no band of its
    // own; opaque, as rows passing under it showed their code and titles
    // through it, over the category's title.
    color: AppTheme.windowBackground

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
