// One pill of the full composer bar (profile, model or effort): its face,
// and as a menu or a button a frame at least 44 points high that takes
// clicks; as decoration the face alone.
import QtQuick
import QtQuick.Controls
import Orvia.platform
import Orvia.theme
import Orvia.chat

Item {
    id: pill

    // A PillForm value; default Decoration.
    property int form: PillForm.Decoration
    property string icon: ""
    property real iconSize: 11
    property string label: ""
    property real labelSize: 12
    // "chevron.down" or "chevron.up.chevron.down".
    property string chevron: "chevron.down"
    property real chevronSize: 8
    property real spacing: 4
    // Padding around the face: 8 by 4, or none.
    property bool padded: true
    property color fill: "transparent"
    property color ink: pill.ForegroundStyle.secondary
    // The menu a Menu pill opens; default null.
    property Menu menu: null
    // function(), the Button pill's action; default null.
    property var tapAction: null
    property string spokenName: ""
    property string spokenHint: ""

    readonly property bool live: form !== PillForm.Decoration

    implicitWidth: face.width
    implicitHeight: live ? Math.max(44, face.height) : face.height
    Accessible.role: form === PillForm.Menu ? Accessible.ButtonMenu
                                            : (live ? Accessible.Button : Accessible.StaticText)
    Accessible.name: pill.spokenName
    Accessible.description: pill.spokenHint
    Accessible.onPressAction: pill.activate()

    function activate() {
        const tap = pill.tapAction
        if (pill.form === PillForm.Button && tap) tap()
        else if (pill.form === PillForm.Menu && pill.menu) pill.menu.popup(pill, 0, pill.height)
    }

    Rectangle {
        id: face
        objectName: "face"
        anchors.verticalCenter: parent.verticalCenter
        width: content.implicitWidth + (pill.padded ? 16 : 0)
        height: content.implicitHeight + (pill.padded ? 8 : 0)
        radius: height / 2
        color: pill.fill

        Row {
            id: content
            anchors.centerIn: parent
            spacing: pill.spacing
            SymbolImage {
                visible: pill.icon !== ""
                anchors.verticalCenter: parent.verticalCenter
                name: pill.icon
                size: pill.iconSize
                color: pill.ink
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: pill.label
                textFormat: Text.PlainText
                font.pixelSize: Math.round(pill.labelSize)
                font.weight: Font.Medium
                color: pill.ink
            }
            SymbolImage {
                anchors.verticalCenter: parent.verticalCenter
                name: pill.chevron
                size: pill.chevronSize
                font.weight: pill.chevron === "chevron.down" ? Font.DemiBold : Font.Normal
                color: pill.ink
            }
        }
    }
    TapHandler {
        enabled: pill.live
        onTapped: pill.activate()
    }
}
