// One group of the settings form: a header, its rows on a rounded panel and
// an optional footer.
import QtQuick
import QtQuick.Layouts
import Orvia.platform

ColumnLayout {
    id: section

    property string header: ""
    property string footer: ""
    default property alias rows: box.data
    readonly property bool dark: Environment.colorScheme === "dark"
    readonly property bool instrument: Environment.instrumentStyle

    spacing: 6

    Text {
        Layout.leftMargin: 8
        text: section.header
        font.pixelSize: 13
        font.weight: Font.DemiBold
        color: section.instrument ? "#38d6f5" : section.dark ? Qt.rgba(1, 1, 1, 0.85) : Qt.rgba(0, 0, 0, 0.85)
    }
    Rectangle {
        Layout.fillWidth: true
        implicitHeight: box.implicitHeight + 20
        radius: 10
        color: section.instrument ? Qt.rgba(0.22, 0.84, 0.96, 0.06)
             : section.dark ? Qt.rgba(1, 1, 1, 0.05) : Qt.rgba(1, 1, 1, 0.75)
        border.width: 1
        border.color: section.instrument ? Qt.rgba(0.22, 0.84, 0.96, 0.25)
                    : section.dark ? Qt.rgba(1, 1, 1, 0.08) : Qt.rgba(0, 0, 0, 0.08)

        ColumnLayout {
            id: box
            anchors.fill: parent
            anchors.margins: 10
            spacing: 8
        }
    }
    Text {
        visible: section.footer !== ""
        Layout.fillWidth: true
        Layout.leftMargin: 8
        Layout.rightMargin: 8
        text: section.footer
        wrapMode: Text.Wrap
        font.pixelSize: 11
        color: section.dark ? Qt.rgba(1, 1, 1, 0.55) : Qt.rgba(0, 0, 0, 0.5)
    }
}
