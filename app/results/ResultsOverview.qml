// The Results tab: the last duplicate scan and the last disk-space scan, as
// kept on disk, each leading to the screen that shows it in full.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvia.platform
import Kelvaro.Results

ScrollView {
    id: page

    // The window whose models the page reads: the Results screen's model in
    // the window's table of screens.
    property alias viewModel: overview.window
    // Both saved scans have been reopened and the cards are shown.
    readonly property alias opened: overview.opened
    readonly property bool dark: Environment.colorScheme === "dark"
    readonly property color secondary: dark ? Qt.rgba(1, 1, 1, 0.55) : Qt.rgba(0, 0, 0, 0.5)

    contentWidth: availableWidth
    ScrollBar.vertical.policy: ScrollBar.AsNeeded

    ResultsOverviewModel {
        id: overview
    }

    Item {
        width: page.availableWidth
        implicitHeight: column.implicitHeight + 40

        ColumnLayout {
            id: column
            x: Math.max(20, (parent.width - width) / 2)
            y: 20
            width: Math.min(1100, parent.width - 40)
            spacing: 12

            ColumnLayout {
                spacing: 2

                Text {
                    text: "Results"
                    font.pixelSize: 28
                    font.weight: Font.Light
                    font.letterSpacing: 1.2
                    color: page.dark ? "white" : "black"
                }
                Text {
                    text: "Results of the last scans. They are saved on disk and remain after a restart."
                    font.pixelSize: 12
                    color: page.secondary
                }
            }

            Text {
                visible: !overview.opened
                text: "Opening saved scans…"
                font.pixelSize: 12
                color: page.secondary
            }

            RowLayout {
                visible: overview.opened
                Layout.fillWidth: true
                spacing: 12

                DuplicateScanCard {
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.alignment: Qt.AlignTop
                    overview: overview
                }
                DiskSpaceScanCard {
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.alignment: Qt.AlignTop
                    overview: overview
                }
            }

            DiskHistoryCard {
                visible: overview.opened && overview.historyShown
                Layout.fillWidth: true
                overview: overview
            }
        }
    }
}
