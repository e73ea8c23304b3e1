// A content card of the phone shell: its children stacked at the leading
// edge, 12 apart, inset by `padding`, on the reading surface with corners of
// 24. It spans the width offered.
//   ShellCard { width: 340; ShellCardHeader { icon: "checklist"; title: "Work" } }
import QtQuick
import Orvia.glass

ReadingSurface {
    id: card

    // The children, top to bottom.
    default property alias rows: column.data

    padding: 16
    cornerRadius: 24

    Item {
        implicitWidth: column.implicitWidth
        implicitHeight: column.implicitHeight
        Column {
            id: column
            width: parent.width
            spacing: 12
        }
    }
}
