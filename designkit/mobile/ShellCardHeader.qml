// The title line of a shell card: icon, title, an optional count and, when
// there is an `action`, an "All ›" button at the trailing edge (44 high,
// read as "All <title>").
//   ShellCardHeader { icon: "checklist"; title: "Work"; count: "12 open"
//                     action: () => page.showAll() }
import QtQuick
import QtQuick.Layouts
import Orvia.platform
import Orvia.theme

Item {
    id: header

    property string icon: ""
    property string title: ""
    // Empty: no count.
    property string count: ""
    // Run by "All"; null (the default): no button.
    property var action: null
    readonly property bool hasAction: typeof action === "function"

    function runAction() {
        const run = header.action
        if (typeof run === "function") run()
    }

    implicitWidth: row.implicitWidth
    implicitHeight: Math.max(titleText.implicitHeight, hasAction ? 44 : 0)

    RowLayout {
        id: row
        anchors.fill: parent
        spacing: 8
        SymbolImage {
            Layout.alignment: Qt.AlignVCenter
            name: header.icon
            size: TextStyles.callout
            color: header.ForegroundStyle.secondary
        }
        Text {
            id: titleText
            Layout.alignment: Qt.AlignBaseline
            text: header.title
            textFormat: Text.PlainText
            font.pixelSize: TextStyles.headline
            font.weight: Font.Bold
            color: header.ForegroundStyle.primary
        }
        Text {
            Layout.alignment: Qt.AlignBaseline
            visible: header.count.length > 0
            text: header.count
            textFormat: Text.PlainText
            font.pixelSize: TextStyles.subheadline
            color: header.ForegroundStyle.secondary
        }
        Item { Layout.fillWidth: true }
        Item {
            id: allButton
            objectName: "allButton"
            visible: header.hasAction
            Layout.preferredWidth: allRow.implicitWidth
            Layout.preferredHeight: 44
            Accessible.role: Accessible.Button
            Accessible.name: qsTr("All") + " " + header.title
            Accessible.onPressAction: header.runAction()
            Row {
                id: allRow
                anchors.verticalCenter: parent.verticalCenter
                spacing: 2
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("All")
                    font.pixelSize: TextStyles.subheadline
                    font.weight: Font.Medium
                    color: header.ForegroundStyle.secondary
                }
                SymbolImage {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "chevron.right"
                    size: TextStyles.caption
                    color: header.ForegroundStyle.secondary
                }
            }
            TapHandler {
                onTapped: header.runAction()
            }
        }
    }
}
