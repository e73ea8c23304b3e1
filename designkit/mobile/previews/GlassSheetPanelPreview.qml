import QtQuick
import Orvia.platform
import Orvia.theme
import Orvia.mobile

GlassSheetPanel {
    width: 300
    Text {
        width: parent.width
        topPadding: 20
        bottomPadding: 20
        horizontalAlignment: Text.AlignHCenter
        text: qsTr("Sheet content")
        font.pixelSize: TextStyles.body
        color: ForegroundStyle.primary
    }
}
