// Caps its content at a readable measure and centres it in the width
// offered: narrower spaces give the content all of it.
//   ReadableColumn { measure: 720; SettingsForm {} }
import QtQuick

Item {
    id: readable

    default property alias content: column.data
    // The largest width of the column; default 900.
    property real measure: 900
    readonly property real columnWidth: Math.min(readable.width, readable.measure)

    implicitWidth: column.childrenRect.width
    implicitHeight: column.childrenRect.height

    Item {
        id: column
        objectName: "column"
        x: (readable.width - width) / 2
        width: readable.columnWidth
        height: readable.height
    }
}
