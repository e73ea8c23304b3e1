// The phone screen header: one row at least 44 high, context at the leading
// edge, actions at the trailing edge, at least 8 apart; no title, nothing
// drawn behind it.
//   ShellTopBar { width: 340
//       ShellLinkPill { node: "atlas"; transport: "LAN" }
//       trailing: GlassCircleButton { systemImage: "plus" } }
import QtQuick
import QtQuick.Layouts

Item {
    id: bar

    // The leading content (its first item).
    default property alias leading: leadingHolder.data
    // The trailing content; default none.
    property alias trailing: trailingHolder.data

    implicitWidth: row.implicitWidth
    implicitHeight: Math.max(44, row.implicitHeight)

    RowLayout {
        id: row
        anchors.fill: parent
        spacing: 8
        Item {
            id: leadingHolder
            objectName: "leading"
            readonly property Item first: children.length > 0 ? children[0] : null
            implicitWidth: first ? first.implicitWidth : 0
            implicitHeight: first ? first.implicitHeight : 0
            Layout.preferredWidth: implicitWidth
            Layout.preferredHeight: implicitHeight
        }
        Item {
            Layout.fillWidth: true
            Layout.minimumWidth: 8
        }
        Item {
            id: trailingHolder
            objectName: "trailing"
            readonly property Item first: children.length > 0 ? children[0] : null
            implicitWidth: first ? first.implicitWidth : 0
            implicitHeight: first ? first.implicitHeight : 0
            Layout.preferredWidth: implicitWidth
            Layout.preferredHeight: implicitHeight
        }
    }
}
