// A titled block of the studio's editors: the settings page's section title,
// then the body 8 points below.
//   StudioGroup { title: qsTr("Accent"); AccentRow {} }
import QtQuick
import QtQuick.Layouts
import Orvia.themesettings

ColumnLayout {
    id: group

    // The heading; default "".
    property string title: ""
    default property alias content: body.data

    spacing: 8

    ThemeSectionLabel {
        objectName: "studioGroupTitle"
        title: group.title
    }
    ColumnLayout {
        id: body
        Layout.fillWidth: true
        spacing: 8
    }
}
