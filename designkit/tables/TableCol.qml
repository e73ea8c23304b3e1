// One column of a `ThemedTable`: its header title (shown verbatim), its
// declared width (a number, or undefined for a column that takes the width
// left over), where its cells sit, and the cell built for one row.
//   TableCol { title: "Region"; width: 110; cell: Component { Text { required property var row; text: row.region } } }
import QtQuick

QtObject {
    // Default "".
    property string title: ""
    // Points, or undefined (default): flexible.
    property var width: undefined
    // Default Qt.AlignLeft | Qt.AlignVCenter.
    property int align: Qt.AlignLeft | Qt.AlignVCenter
    // Made once per row; its root declares `required property var row`.
    property Component cell: null
}
