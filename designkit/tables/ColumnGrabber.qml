// The grabber at a header cell's trailing edge: an 11-point strip with a
// hairline down its middle. Dragging resizes the column (saved when the drag
// ends); a double-click gives the column back its declared width.
import QtQuick
import Orvia.tables

Item {
    id: grabber

    required property TableWidths widths
    required property int column
    required property string title
    // The hairline's colour.
    property color lineColor: "transparent"

    width: 11
    objectName: "grabber-" + column
    Accessible.role: Accessible.Separator
    Accessible.name: grabber.widths.grabberLabel(grabber.title, grabber.column)

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 1
        height: parent.height
        color: grabber.lineColor
    }
    HoverHandler {
        cursorShape: Qt.SplitHCursor
    }
    DragHandler {
        id: drag
        target: null
        dragThreshold: 1
        yAxis.enabled: false
        onTranslationChanged: if (active) grabber.widths.dragTo(grabber.column, translation.x)
        onActiveChanged: if (!active) grabber.widths.endDrag(grabber.column)
    }
    MouseArea {
        // Double-click; a drag past the threshold is taken over by the
        // DragHandler.
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton
        onDoubleClicked: grabber.widths.resetColumn(grabber.column)
    }
}
