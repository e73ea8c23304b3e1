// The header band of a main window: the brand, the four tabs and the
// window's commands.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Orvia.platform
import Kelvaro.Widgets
import Kelvaro.Shell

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
        id: band

        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        anchors.topMargin: 8
        spacing: 0

        // The brand and the commands take 200 each where they fit, so the tabs
        // sit in the middle of the window; wider commands push the tabs left.
        // Where even that leaves no room (the minimum window with "Clear
        // Results"), the brand drops the version, which the status line
        // shows too.
        Row {
            id: brand
            spacing: 8
            Layout.preferredWidth: Math.max(implicitWidth,
                                            Math.min(200, band.width - tabs.implicitWidth - commands.implicitWidth - 16))
            Layout.minimumWidth: Layout.preferredWidth
            Layout.maximumWidth: Layout.preferredWidth

            BrandMark {
                id: mark
                anchors.verticalCenter: parent.verticalCenter
                accent: header.accent
                instrument: header.instrument
            }
            Text {
                id: version
                visible: band.width >= mark.implicitWidth + 8 + implicitWidth + tabs.implicitWidth
                                       + commands.implicitWidth + 24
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
            id: tabs
            models: header.models
            accent: header.accent
            instrument: header.instrument
        }

        Item {
            Layout.fillWidth: true
        }

        RowLayout {
            id: commands
            spacing: 6
            Layout.preferredWidth: Math.max(200, implicitWidth)
            Layout.minimumWidth: implicitWidth
            Layout.maximumWidth: Math.max(200, implicitWidth)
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
