// One list line of a shell card: a glyph, a title over a detail (each on one
// line), and trailing content; at least 44 high, no background or divider.
//   ShellRow { icon: "hammer.fill"; color: "purple"; title: "Implementer"; detail: "step 10"
//       StatusChip { text: "Busy"; color: "green" } }
import QtQuick
import QtQuick.Layouts
import Orvia.platform
import Orvia.theme

Item {
    id: row

    property string icon: ""
    // The glyph's colour.
    property color color: "gray"
    property string title: ""
    property string detail: ""
    // The trailing content (its first item); default none.
    default property alias trailing: trailingHolder.data

    implicitWidth: layout.implicitWidth
    implicitHeight: Math.max(44, layout.implicitHeight)

    RowLayout {
        id: layout
        anchors.fill: parent
        spacing: 12
        ShellGlyph {
            icon: row.icon
            color: row.color
            size: 38
        }
        Column {
            Layout.fillWidth: true
            Layout.minimumWidth: 0
            spacing: 2
            Text {
                objectName: "title"
                width: parent.width
                text: row.title
                textFormat: Text.PlainText
                font.pixelSize: TextStyles.callout
                font.weight: Font.DemiBold
                color: row.ForegroundStyle.primary
                maximumLineCount: 1
                elide: Text.ElideRight
            }
            Text {
                objectName: "detail"
                width: parent.width
                text: row.detail
                textFormat: Text.PlainText
                font.pixelSize: TextStyles.caption
                color: row.ForegroundStyle.secondary
                maximumLineCount: 1
                elide: Text.ElideRight
            }
        }
        Item {
            id: trailingHolder
            readonly property Item first: children.length > 0 ? children[0] : null
            implicitWidth: first ? first.implicitWidth : 0
            implicitHeight: first ? first.implicitHeight : 0
            Layout.preferredWidth: implicitWidth
            Layout.preferredHeight: implicitHeight
        }
    }
}
