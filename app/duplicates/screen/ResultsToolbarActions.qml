// The right part of the results toolbar: the smallest-file filter, the path
// filter, the deleted-since notice, Rescan and New Scan, and the export menu.
import QtQuick
import QtQuick.Controls
import Orvia.platform
import Kelvaro.Widgets
import Kelvaro.Duplicates

Row {
    id: actions

    required property DuplicateScanViewModel viewModel
    // The open results in one line ("~/Photos · scanned …").
    property string scanSummary: ""
    // A delete runs: no rescan, no new scan.
    property bool deleting: false
    // Only symbols on the actions. Default false.
    property bool compact: false

    // An export format was chosen: "json", "csv" or "html".
    signal exportRequested(string format)

    readonly property FileFilters filters: actions.viewModel.pages.filters
    readonly property bool dark: actions.Environment.colorScheme === "dark"
    readonly property color ink: AppColors.primary(dark, 0.9)
    readonly property color secondary: AppColors.primary(dark, 0.55)

    spacing: 10

    // Ctrl+F reaches the path filter of the toolbar form in view (the
    // toolbar holds a full and a compact one; one is shown at a time).
    Shortcut {
        sequence: "Ctrl+F"
        enabled: actions.visible
        onActivated: {
            search.forceActiveFocus(Qt.ShortcutFocusReason)
            search.selectAll()
        }
    }

    ComboBox {
        objectName: "smallestFilePicker"
        anchors.verticalCenter: parent.verticalCenter
        model: actions.filters.sizeChoices.labels
        currentIndex: actions.filters.sizeChoices.indexOf(actions.filters.minBytes)
        Accessible.name: "Smallest file"
        onActivated: index => actions.filters.minBytes = actions.filters.sizeChoices.valueAt(index)
    }
    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        width: actions.compact ? 150 : 220
        height: search.implicitHeight + 10
        radius: 8
        color: AppColors.subtleFill(actions.dark)
        Row {
            x: 9
            anchors.verticalCenter: parent.verticalCenter
            spacing: 6
            SymbolImage {
                anchors.verticalCenter: parent.verticalCenter
                name: "magnifyingglass"
                size: 12
                color: actions.secondary
            }
            TextField {
                id: search
                objectName: "filterField"
                anchors.verticalCenter: parent.verticalCenter
                width: (actions.compact ? 150 : 220) - 36
                placeholderText: "Filter by path"
                text: actions.filters.filterText
                font.pixelSize: 13
                padding: 0
                background: Item {}
                color: actions.ink
                placeholderTextColor: actions.secondary
                onTextEdited: actions.filters.filterText = text
            }
        }
    }
    Text {
        objectName: "removedNotice"
        anchors.verticalCenter: parent.verticalCenter
        visible: text !== ""
        text: actions.viewModel.overview.removedText
        font.pixelSize: 12
        color: AppColors.warningAmber
        HoverHandler { id: removedHover }
        ToolTip.visible: removedHover.hovered
        ToolTip.text: PathDisplay.plainToolTip(actions.scanSummary)
    }
    ScanActions {
        objectName: "scanActions"
        anchors.verticalCenter: parent.verticalCenter
        compact: actions.compact
        disabled: actions.deleting
        rescanHelp: actions.scanSummary + ". Scan the same folders again."
        onRescan: actions.viewModel.scan()
        onNewScan: actions.viewModel.newScan()
    }
    ToolButton {
        id: exportButton
        objectName: "exportButton"
        anchors.verticalCenter: parent.verticalCenter
        Accessible.name: "Export"
        contentItem: Row {
            spacing: 5
            SymbolImage {
                anchors.verticalCenter: parent.verticalCenter
                name: "square.and.arrow.up"
                size: 12
                color: actions.ink
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                visible: !actions.compact
                text: "Export"
                font.pixelSize: 12
                font.weight: Font.Medium
                color: actions.ink
            }
        }
        onClicked: exportMenu.open()
        Menu {
            id: exportMenu
            y: exportButton.height
            MenuItem { text: "Export JSON"; onTriggered: actions.exportRequested("json") }
            MenuItem { text: "Export CSV"; onTriggered: actions.exportRequested("csv") }
            MenuItem { text: "Export HTML"; onTriggered: actions.exportRequested("html") }
        }
    }
}
