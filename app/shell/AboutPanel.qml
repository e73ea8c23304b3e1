// The content of the About window.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Orvia.platform
import Kelvaro.Preferences
import Kelvaro.Widgets
import Kelvaro.Shell

Item {
    id: panel

    readonly property bool dark: Environment.colorScheme === "dark"
    readonly property color secondary: dark ? Qt.rgba(1, 1, 1, 0.55) : Qt.rgba(0, 0, 0, 0.5)

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 24
        spacing: 6

        KMark {
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 64
            Layout.preferredHeight: 64
            size: 64
        }
        Text {
            Layout.alignment: Qt.AlignHCenter
            text: "kelvaro"
            font.pixelSize: 15
            font.bold: true
            color: panel.dark ? "white" : "black"
        }
        Text {
            Layout.alignment: Qt.AlignHCenter
            Layout.bottomMargin: 6
            text: About.versionText
            font.pixelSize: 11
            color: panel.secondary
        }
        // The rows sit in a Column, not in the layout itself: Qt 6.4's layouts can
        // lay out a row the Repeater has just deleted.
        Column {
            id: creditColumn
            Layout.fillWidth: true
            visible: creditLines.count > 0
            spacing: 6
            Repeater {
                id: creditLines
                model: About.creditLines
                delegate: Text {
                    required property string modelData
                    width: creditColumn.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: modelData
                    font.pixelSize: 11
                    color: panel.secondary
                }
            }
        }
        Text {
            id: links
            objectName: "aboutLinks"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            // Styled text, not rich text: only styled text draws its links in
            // `linkColor`.
            textFormat: Text.StyledText
            text: About.linksHtml
            font.pixelSize: 11
            color: panel.secondary
            linkColor: panel.dark ? ThemeStore.darkColor : ThemeStore.lightColor
            onLinkActivated: (link) => Shell.openUrl(link)

            HoverHandler {
                cursorShape: links.hoveredLink !== "" ? Qt.PointingHandCursor : Qt.ArrowCursor
            }
        }
        Item {
            Layout.fillHeight: true
        }
    }
}
