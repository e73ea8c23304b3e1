// A titled block of the studio's editors: the section title, then the body
// 8 points below.
//   StudioGroup { title: qsTr("Accent"); AccentRow {} }
import QtQuick
import QtQuick.Layouts
import Orvia

ColumnLayout {
    id: group

    // The heading; default "".
    property string title: ""
    default property alias content: body.data

    spacing: 8

    Text {
        objectName: "studioGroupTitle"
        text: group.title
        color: group.ForegroundStyle.secondary
        font.pixelSize: TextStyles.caption
        font.weight: Font.DemiBold
        font.capitalization: Font.AllUppercase
        font.letterSpacing: 0.4
    }
    ColumnLayout {
        id: body
        Layout.fillWidth: true
        spacing: 8
    }
}
