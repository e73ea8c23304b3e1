// The map section's card: the map toolbar (back, up, the trail, grouping and
// style), the readout of the level, the space map of the level shown with a spinner before the first
// level and the failure's text in its place when that load failed, and a
// focus bar of the item in focus and a line of help. Clicks go to the view model with their own modifiers.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvia.platform
import Orvia.theme
import Orvia.instruments
import Orvia.spacemap
import Kelvaro.Widgets
import Kelvaro.Diskspace

ScreenCard {
    id: area

    required property DiskSpaceViewModel viewModel

    readonly property bool dark: area.Environment.colorScheme === "dark"
    readonly property bool failed: !viewModel.map.hasLevel && viewModel.scan.errorMessage !== ""

    padding: 10

    ColumnLayout {
        width: area.width - 2 * area.padding
        height: area.height - 2 * area.padding
        spacing: 8

        LCDStrip {
            objectName: "levelReadout"
            visible: area.viewModel.map.hasLevel
            label: area.viewModel.map.levelLabel
            value: Formatters.byteCount(area.viewModel.map.levelBytes)
            tint: AppColors.spaceType(area.viewModel.map.levelType)
            size: 13
        }

        SpaceMapToolbar {
            objectName: "mapToolbar"
            Layout.fillWidth: true
            trail: area.viewModel.map.crumbs
            loading: area.viewModel.map.loadingLevel
            canGoBack: area.viewModel.map.canGoBack
            canGoUp: area.viewModel.map.canGoUp
            grouping: area.viewModel.map.groupBy
            groupings: [
                { value: "folder", label: qsTr("Folder") },
                { value: "type", label: qsTr("Type") },
                { value: "size", label: qsTr("Size") }
            ]
            groupingHelp: qsTr("Group the map by folder, file type or file size")
            upHelp: qsTr("Enclosing folder")
            mapStyle: area.viewModel.map.mapStyle
            onBack: area.viewModel.goBack()
            onUp: area.viewModel.goUp()
            onCrumb: crumbID => area.viewModel.openCrumb(crumbID)
            onGroupingChosen: value => area.viewModel.map.groupBy = value
            onMapStyleChosen: value => area.viewModel.map.mapStyle = value
        }

        // The card as a whole keeps its 280 points; the map inside takes what
        // its readout, toolbar, focus bar and help leave, so at the smallest
        // window they stay inside the card instead of running under the
        // status line.
        Item {
            objectName: "mapBox"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.minimumHeight: 120

            BusyIndicator {
                objectName: "levelSpinner"
                anchors.centerIn: parent
                running: area.visible && !area.viewModel.map.hasLevel && !area.failed
                visible: running
            }
            Text {
                objectName: "levelFailure"
                anchors.centerIn: parent
                width: Math.min(parent.width - 40, 420)
                visible: area.failed
                text: area.viewModel.scan.errorMessage
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                font.pixelSize: 13
                color: AppColors.dangerRed
            }
            SpaceMapLevelSource {
                id: levelSource
                map: area.viewModel.map
            }
            SpaceMap {
                id: map
                objectName: "spaceMap"
                anchors.fill: parent
                visible: area.viewModel.map.hasLevel
                source: levelSource.source
                mapStyle: area.viewModel.map.mapStyle
                selectedID: area.viewModel.map.selectedKey !== "" ? area.viewModel.map.selectedKey : undefined
                opensRemainder: true
                accessibilityName: area.viewModel.map.mapAccessibilityName
                backdrop: InstrumentTokens.panel
                maxItemsPerLevel: 400
                maxDepth: 6
                nestMinRadius: 16
                nestFill: 0.84
                // Made by the map, outside this file's context: a component of
                // its own, given the model as its host.
                hoverCard: Qt.createComponent("MapHoverCard.qml")
                cardHost: area.viewModel
                onSelected: (node, modifiers) => area.viewModel.clickMapItem(node.id, modifiers)
                onOpened: (node, modifiers) => area.viewModel.clickMapItem(node.id, modifiers)
                onRemainderOpened: (tap, modifiers) => area.viewModel.openMapRemainder(
                                       tap.parent ? tap.parent.id : "", tap.groupID, tap.shown, tap.count, tap.size)
            }
        }

        FocusBar {
            objectName: "focusBar"
            Layout.fillWidth: true
            visible: area.viewModel.map.focusBar.valid
            viewModel: area.viewModel
        }

        Text {
            objectName: "mapHelp"
            Layout.fillWidth: true
            text: qsTr("Click a folder to open it, a file to select it, or a “more” item to list its contents, and shift-click to add an item to the cleanup. Each item’s area is its space on disk, and items in the cleanup are marked in red.")
            wrapMode: Text.WordWrap
            font.pixelSize: 11
            color: ForegroundStyle.secondary
        }
    }
}
