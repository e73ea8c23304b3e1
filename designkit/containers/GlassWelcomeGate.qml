// The first-launch welcome and agreement screen: the host's icon, "Welcome
// to" and the application's name, the feature rows, and below the scrolling
// content a footnote naming the terms (links when the host gives their
// addresses) above the prominent Continue button, whose press is the
// agreement. The gate stores nothing and never hides itself.
//   GlassWelcomeGate { appName: "Pantry Planner"; features: [...]; termsURL: "https://…"
//                      onContinuePressed: UserDefaults.setValue("welcome.accepted", true) }
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Orvia.platform
import Orvia.theme
import Orvia.glass
import Orvia.containers

Item {
    id: gate

    // Shown verbatim under "Welcome to"; default "".
    property string appName: ""
    // Builds the icon; default null (no icon).
    property Component icon: null
    property list<WelcomeFeature> features
    // Empty (default): no link.
    property url termsURL
    property url privacyURL
    // The button's label, also named in the footnote; default "Continue".
    property string continueTitle: qsTr("Continue")
    // Opens a footnote link; tests replace it. Default: the desktop's opener.
    property var openLink: url => Qt.openUrlExternally(url)
    // The tint of the name and the links; default the accent.
    property color tint: AppTheme.accent

    // The agreement: every press of the button.
    signal continuePressed()

    implicitWidth: 340
    implicitHeight: 440

    Flickable {
        id: scroller
        objectName: "welcome.scroll"
        anchors.top: parent.top
        anchors.bottom: bar.top
        width: parent.width
        contentWidth: width
        contentHeight: column.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        Column {
            id: column
            x: 28
            width: scroller.width - 56
            Item { width: 1; height: 48 }
            Loader {
                anchors.horizontalCenter: parent.horizontalCenter
                sourceComponent: gate.icon
            }
            Item { width: 1; height: gate.icon ? 20 : 0 }
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: qsTr("Welcome to")
                font.pixelSize: 34
                font.bold: true
                wrapMode: Text.Wrap
                color: gate.ForegroundStyle.primary
            }
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: gate.appName
                textFormat: Text.PlainText
                font.pixelSize: 34
                font.bold: true
                wrapMode: Text.Wrap
                color: gate.tint
            }
            Item { width: 1; height: 36 }
            Column {
                x: 8
                width: parent.width - 16
                spacing: 24
                Repeater {
                    model: gate.features
                    delegate: Row {
                        id: featureRow
                        required property WelcomeFeature modelData
                        width: parent.width
                        spacing: 14
                        SymbolImage {
                            width: 40
                            name: featureRow.modelData.systemImage
                            size: 28
                            color: featureRow.modelData.tint
                        }
                        Column {
                            width: featureRow.width - 54
                            spacing: 2
                            Text {
                                width: parent.width
                                text: featureRow.modelData.title
                                textFormat: Text.PlainText
                                wrapMode: Text.Wrap
                                font.pixelSize: TextStyles.subheadline
                                font.weight: Font.DemiBold
                                color: gate.ForegroundStyle.primary
                            }
                            Text {
                                width: parent.width
                                text: featureRow.modelData.detail
                                textFormat: Text.PlainText
                                wrapMode: Text.Wrap
                                font.pixelSize: TextStyles.subheadline
                                color: gate.ForegroundStyle.secondary
                            }
                        }
                    }
                }
            }
            Item { width: 1; height: 8 }
        }
    }
    Column {
        id: bar
        anchors.bottom: parent.bottom
        x: 28
        width: parent.width - 56
        topPadding: 10
        bottomPadding: 24
        spacing: 14
        Text {
            id: footnote
            objectName: "welcome.footnote"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            textFormat: Text.StyledText
            text: Containers.welcomeFootnote(gate.continueTitle, gate.termsURL, gate.privacyURL)
            linkColor: gate.tint
            font.pixelSize: TextStyles.footnote
            color: gate.ForegroundStyle.secondary
            onLinkActivated: link => gate.openLink(link)
            HoverHandler {
                cursorShape: footnote.hoveredLink !== "" ? Qt.PointingHandCursor : Qt.ArrowCursor
            }
        }
        GlassActionButton {
            objectName: "welcome.continue"
            width: parent.width
            prominent: true
            text: gate.continueTitle
            font.pixelSize: TextStyles.headline
            topPadding: 12
            bottomPadding: 12
            tint: gate.tint
            contentItem: Text {
                text: gate.continueTitle
                textFormat: Text.PlainText
                font.pixelSize: TextStyles.headline
                font.weight: Font.DemiBold
                color: "white"
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
            }
            onClicked: gate.continuePressed()
        }
    }
}
