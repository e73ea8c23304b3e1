// Catalogue preview: a live modal over the row's stage, closed at first:
// "Open" presents it, "Close", a click on the scrim or Esc dismisses it.
// The file stays unbound: the modal's loader makes the content component
// outside this file's context, which Qt 6.4 refuses for a bound one (the
// card opened empty).
import QtQuick
import QtQuick.Layouts
import Orvia.platform
import Orvia.theme
import Orvia.glass

Item {

    width: 804  // the widest row's stage less its padding of 14 each side
    height: 232

    OrviaButton {
        anchors.centerIn: parent
        text: "Open"
        kind: "glass"
        onClicked: modal.presented = true
    }
    GlassModal {
        id: modal
        anchors.fill: parent
        maxWidth: 320
        content: Component {
            ColumnLayout {
                spacing: 12
                Text {
                    Layout.alignment: Qt.AlignHCenter
                    Layout.topMargin: 24
                    Layout.leftMargin: 24
                    Layout.rightMargin: 24
                    text: "Glass modal"
                    font.pixelSize: TextStyles.headline
                    font.bold: true
                    color: ForegroundStyle.primary
                }
                OrviaButton {
                    Layout.alignment: Qt.AlignHCenter
                    Layout.bottomMargin: 24
                    text: "Close"
                    kind: "glass"
                    // qmllint disable unqualified
                    onClicked: modal.presented = false
                    // qmllint enable unqualified
                }
            }
        }
    }
}
