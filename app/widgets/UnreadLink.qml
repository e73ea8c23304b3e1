// A line saying how many folders and files a scan or a comparison could not
// read, as a link that opens their list; nothing while its text is empty.
import QtQuick
import QtQuick.Controls
import Kelvaro.Widgets

Text {
    id: link

    // The link's tooltip: where it leads.
    property string help: ""

    // The link was clicked (or pressed with Space or Return).
    signal clicked()

    visible: text !== ""
    textFormat: Text.PlainText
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
    ToolTip.visible: hover.hovered && link.help !== ""
    ToolTip.text: link.help
    ToolTip.delay: 500

    HoverHandler {
        id: hover
        cursorShape: Qt.PointingHandCursor
    }
    TapHandler {
        onTapped: link.clicked()
    }
}
