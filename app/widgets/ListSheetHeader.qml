// The top of a list sheet: its title over a summary line, and "Done".
import QtQuick
import QtQuick.Layouts
import Orvia.theme

RowLayout {
    id: header

    property string title: ""
    property string summary: ""

    signal done()

    spacing: 8

    ColumnLayout {
        Layout.fillWidth: true
        spacing: 2
        Text {
            objectName: "sheetTitle"
            Layout.fillWidth: true
            text: header.title
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.pixelSize: 15
            font.weight: Font.DemiBold
            color: ForegroundStyle.primary
        }
        Text {
            objectName: "sheetSummary"
            Layout.fillWidth: true
            text: header.summary
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.pixelSize: 11
            color: ForegroundStyle.secondary
        }
    }
    PillButton {
        objectName: "doneButton"
        Layout.alignment: Qt.AlignTop
        text: qsTr("Done")
        onClicked: header.done()
    }
}
