// The header band of a main window: the brand, the four tabs and the
// window's commands.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Orvia
import Kelvaro

Item {
    id: header

    required property MainWindowModel models
    property color accent: "#00c7be"
    property bool instrument: false
    readonly property bool dark: Environment.colorScheme === "dark"
    readonly property color primary: dark ? "white" : "black"
    readonly property color secondary: dark ? Qt.rgba(1, 1, 1, 0.55) : Qt.rgba(0, 0, 0, 0.5)

    implicitHeight: 52

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        anchors.topMargin: 8
        spacing: 0

        Row {
            spacing: 8
            Layout.preferredWidth: 200
            Layout.maximumWidth: 200

            BrandMark {
                anchors.verticalCenter: parent.verticalCenter
                accent: header.accent
                instrument: header.instrument
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: header.models.version
                font.pixelSize: 10
                font.family: "monospace"
                color: header.secondary
            }
        }

        Item {
            Layout.fillWidth: true
        }

        TabStrip {
            models: header.models
            accent: header.accent
            instrument: header.instrument
        }

        Item {
            Layout.fillWidth: true
        }

        RowLayout {
            spacing: 6
            Layout.preferredWidth: 200
            Layout.maximumWidth: 200
            layoutDirection: Qt.RightToLeft

            AppMenuButton {}

            PillButton {
                visible: header.models.selectedTab === "compare"
                text: "Compare Folders"
                prominent: true
                compact: true
                symbol: "arrow.down.doc"
                enabled: header.models.canCompare
                onClicked: header.models.compareFolders()
            }

            OutlineButton {
                visible: header.models.showsClearResults
                text: "Clear Results"
                onClicked: header.models.clearResults()
            }
        }
    }

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 1
        color: header.primary
        opacity: 0.08
    }
}
