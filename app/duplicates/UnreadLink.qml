// How many folders and files the scan could not read, as a link that opens
// their list; nothing when there are none.
import QtQuick
import QtQuick.Controls
import Kelvaro

Text {
    id: link

    // The overview's count of entries left out.
    property real count: 0

    // The link was clicked (or pressed with Space or Return).
    signal clicked()

    visible: text !== ""
    text: DuplicateTexts.unreadLine(count)
    wrapMode: Text.WordWrap
    font.pixelSize: 11
    font.underline: true
    color: AppColors.warningAmber
    activeFocusOnTab: true
    Accessible.role: Accessible.Link
    Accessible.name: text
    Accessible.onPressAction: link.clicked()
    Keys.onSpacePressed: link.clicked()
    Keys.onReturnPressed: link.clicked()
    ToolTip.visible: hover.hovered
    ToolTip.text: qsTr("List what is not in this scan, and why")
    ToolTip.delay: 500

    HoverHandler {
        id: hover
        cursorShape: Qt.PointingHandCursor
    }
    TapHandler {
        onTapped: link.clicked()
    }
}
