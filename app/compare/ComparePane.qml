// One side of the compare page: its header (badge, path box, folder button)
// and its body, the side's tree or a placeholder while the side has none.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Orvia.platform
import Orvia.theme
import Kelvaro.Preferences
import Kelvaro.Compare

Item {
    id: pane

    // The side's rows and its path.
    required property FileTreeModel tree
    // "Folder A" or "Folder B".
    required property string badgeTitle
    required property color tint
    required property color faintTint
    // The page's selection key.
    property string selectedFile: ""
    // The accent colour. Default: the accent store's, for the scheme.
    property color accent: pane.Environment.colorScheme === "dark" ? ThemeStore.darkColor : ThemeStore.lightColor

    readonly property color primary: ForegroundStyle.primary
    readonly property bool showsPlaceholder: !tree.hasEntries && !tree.building

    // "Select Folder…" was pressed.
    signal chooseRequested()
    signal selectionRequested(string key)

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Rectangle {
            id: header
            Layout.fillWidth: true
            implicitHeight: headerRow.implicitHeight + 16
            color: Qt.rgba(pane.primary.r, pane.primary.g, pane.primary.b, 0.06)

            RowLayout {
                id: headerRow
                anchors.fill: parent
                anchors.leftMargin: 12
                anchors.rightMargin: 12
                anchors.topMargin: 8
                anchors.bottomMargin: 8
                spacing: 8

                Rectangle {
                    objectName: "badge"
                    implicitWidth: badgeText.implicitWidth + 12
                    implicitHeight: badgeText.implicitHeight + 6
                    radius: 3
                    color: pane.faintTint
                    Text {
                        id: badgeText
                        anchors.centerIn: parent
                        text: pane.badgeTitle
                        font.pixelSize: 11
                        font.bold: true
                        font.capitalization: Font.AllUppercase
                        font.letterSpacing: 0.6
                        color: pane.tint
                    }
                }
                Rectangle {
                    Layout.fillWidth: true
                    implicitHeight: pathText.implicitHeight + 8
                    radius: 4
                    color: Qt.rgba(pane.primary.r, pane.primary.g, pane.primary.b, 0.04)
                    border.width: 1
                    border.color: Qt.rgba(pane.primary.r, pane.primary.g, pane.primary.b, 0.08)
                    Text {
                        id: pathText
                        objectName: "pathText"
                        anchors.verticalCenter: parent.verticalCenter
                        x: 8
                        width: parent.width - 16
                        text: pane.tree.pathText
                        textFormat: Text.PlainText
                        font.family: "monospace"
                        font.pixelSize: 11
                        color: ForegroundStyle.secondary
                        elide: Text.ElideMiddle
                        maximumLineCount: 1
                    }
                }
                Rectangle {
                    id: chooseButton
                    objectName: "chooseButton"
                    implicitWidth: chooseRow.implicitWidth + 16
                    implicitHeight: chooseRow.implicitHeight + 8
                    radius: 4
                    color: chooseArea.pressed ? Qt.rgba(pane.primary.r, pane.primary.g, pane.primary.b, 0.08)
                                              : "transparent"
                    border.width: 1
                    border.color: Qt.rgba(pane.primary.r, pane.primary.g, pane.primary.b, 0.08)
                    Accessible.role: Accessible.Button
                    Accessible.name: chooseLabel.text
                    Row {
                        id: chooseRow
                        anchors.centerIn: parent
                        spacing: 4
                        SymbolImage {
                            anchors.verticalCenter: parent.verticalCenter
                            name: "folder"
                            size: 12
                            color: ForegroundStyle.secondary
                        }
                        Text {
                            id: chooseLabel
                            anchors.verticalCenter: parent.verticalCenter
                            text: qsTr("Select Folder…")
                            font.pixelSize: 11
                            color: ForegroundStyle.secondary
                        }
                    }
                    MouseArea {
                        id: chooseArea
                        anchors.fill: parent
                        onClicked: pane.chooseRequested()
                    }
                }
            }
            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: 1
                color: Qt.rgba(pane.primary.r, pane.primary.g, pane.primary.b, 0.08)
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Column {
                objectName: "placeholder"
                anchors.centerIn: parent
                width: parent.width - 24
                spacing: 8
                visible: pane.showsPlaceholder

                SymbolImage {
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: pane.tree.path === ""
                    name: "folder"
                    size: 28
                    color: ForegroundStyle.secondary
                    opacity: 0.3
                }
                Text {
                    objectName: "placeholderText"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    textFormat: Text.MarkdownText
                    text: pane.tree.placeholderText
                    font.pixelSize: 13
                    color: ForegroundStyle.secondary
                }
            }

            FileTreeView {
                id: treeView
                objectName: "treeView"
                anchors.fill: parent
                visible: !pane.showsPlaceholder
                tree: pane.tree
                selectedFile: pane.selectedFile
                accent: pane.accent
                onSelectionRequested: key => pane.selectionRequested(key)
            }
        }
    }
}
