// The index's search field: a magnifying glass and a plain text field on a
// faint rounded fill.
import QtQuick
import QtQuick.Controls
import Orvia.platform
import Orvia.theme

Rectangle {
    id: field

    property alias text: input.text
    property alias placeholderText: input.placeholderText

    implicitHeight: input.implicitHeight + 20
    radius: 10
    color: Qt.rgba(field.ForegroundStyle.primary.r, field.ForegroundStyle.primary.g,
                   field.ForegroundStyle.primary.b, 0.1 * 0.4)

    SymbolImage {
        id: glass
        anchors.left: parent.left
        anchors.leftMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        name: "magnifyingglass"
        size: TextStyles.body
        color: field.ForegroundStyle.secondary
    }
    TextField {
        id: input
        objectName: "componentIndex.search"
        anchors.left: glass.right
        anchors.leftMargin: 8
        anchors.right: parent.right
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        font.pixelSize: TextStyles.body
        color: field.ForegroundStyle.primary
        placeholderTextColor: field.ForegroundStyle.tertiary
        background: null
        leftPadding: 0
        rightPadding: 0
    }
}
