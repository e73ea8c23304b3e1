// The facet panel: the folder tree for Location, or the largest names or
// extensions with a size bar each, and chips that clear the active filters.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvia.platform
import Orvia.theme
import Orvia.instruments
import Kelvaro.Preferences
import Kelvaro.Widgets
import Kelvaro.Duplicates

ColumnLayout {
    id: panel

    required property DuplicateScanViewModel viewModel

    readonly property bool dark: panel.Environment.colorScheme === "dark"
    readonly property color ink: AppColors.primary(dark, 0.9)
    readonly property color secondary: AppColors.primary(dark, 0.55)
    readonly property color accent: dark ? ThemeStore.darkColor : ThemeStore.lightColor
    readonly property var facetUnder: panel.viewModel.pages.filters.facetUnder
    readonly property var facetName: panel.viewModel.pages.filters.facetName
    readonly property var facetExt: panel.viewModel.pages.filters.facetExt
    readonly property bool hasUnder: facetUnder !== undefined && facetUnder !== null
    readonly property bool hasName: facetName !== undefined && facetName !== null
    readonly property bool hasExt: facetExt !== undefined && facetExt !== null
    readonly property real maxBytes: panel.viewModel.browser.facetMaxBytes

    // A filter chip: its text and an "xmark"; pressing it clears the filter.
    component FilterChip: AbstractButton {
        id: chip
        readonly property bool dark: chip.Environment.colorScheme === "dark"
        Layout.fillWidth: true
        Layout.maximumWidth: TextFit.whole(implicitWidth)
        leftPadding: 7
        rightPadding: 7
        topPadding: 3
        bottomPadding: 3
        contentItem: RowLayout {
            spacing: 4
            Text {
                Layout.fillWidth: true
                text: chip.text
                textFormat: Text.PlainText
                elide: Text.ElideMiddle
                font.pixelSize: 11
                color: AppColors.primary(chip.dark, 0.9)
            }
            SymbolImage {
                name: "xmark"
                size: 8
                color: AppColors.primary(chip.dark, 0.9)
            }
        }
        background: Rectangle {
            radius: height / 2
            color: AppColors.subtleFill(chip.dark)
        }
    }

    spacing: 8

    SegmentedControl {
        objectName: "facetByControl"
        Layout.fillWidth: true
        title: "Group by"
        options: [{ value: "location", text: "Location" }, { value: "name", text: "Name" },
                  { value: "type", text: "Type" }]
        current: panel.viewModel.browser.facetBy
        onActivated: value => panel.viewModel.browser.facetBy = value
    }

    FolderTreeView {
        Layout.fillWidth: true
        Layout.fillHeight: true
        visible: panel.viewModel.browser.facetBy === "location"
        viewModel: panel.viewModel
    }

    ColumnLayout {
        objectName: "chips"
        Layout.fillWidth: true
        visible: panel.viewModel.browser.facetBy !== "location" && (panel.hasUnder || panel.hasName || panel.hasExt)
        spacing: 4
        FilterChip {
            objectName: "underChip"
            visible: panel.hasUnder
            text: panel.hasUnder ? "in " + DuplicateTexts.home(panel.facetUnder) : ""
            onClicked: panel.viewModel.pages.filters.facetUnder = null
        }
        FilterChip {
            objectName: "nameChip"
            visible: panel.hasName
            text: panel.hasName ? "name: " + PathDisplay.shown(panel.facetName) : ""
            onClicked: panel.viewModel.pages.filters.facetName = null
        }
        FilterChip {
            objectName: "extChip"
            visible: panel.hasExt
            text: panel.hasExt ? "type: " + (panel.facetExt === "" ? "(no extension)" : PathDisplay.shown(panel.facetExt)) : ""
            onClicked: panel.viewModel.pages.filters.facetExt = null
        }
    }

    ListView {
        id: list
        objectName: "facetRows"
        Layout.fillWidth: true
        Layout.fillHeight: true
        visible: panel.viewModel.browser.facetBy !== "location"
        clip: true
        spacing: 2
        reuseItems: true
        model: panel.viewModel.browser.facets
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }
        delegate: AbstractButton {
            id: facet
            required property string key
            required property string label
            required property real bytes
            required property bool selected
            objectName: "facet:" + key
            width: list.width
            leftPadding: 6
            rightPadding: 6
            topPadding: 4
            bottomPadding: 4
            ToolTip.visible: hovered
            ToolTip.delay: 600
            ToolTip.text: PathDisplay.toolTip(key)
            Accessible.name: label
            background: Rectangle {
                radius: 6
                color: facet.selected ? AppColors.subtleFill(panel.dark) : "transparent"
            }
            contentItem: ColumnLayout {
                spacing: 3
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 6
                    Text {
                        Layout.fillWidth: true
                        text: facet.label
                        textFormat: Text.PlainText
                        elide: Text.ElideMiddle
                        font.pixelSize: 13
                        font.weight: facet.selected ? Font.DemiBold : Font.Normal
                        color: panel.ink
                    }
                    Text {
                        text: Formatters.byteCount(facet.bytes)
                        font.pixelSize: 11
                        color: panel.secondary
                    }
                }
                SegmentMeter {
                    Layout.fillWidth: true
                    Layout.preferredHeight: 3
                    value: panel.maxBytes > 0 ? facet.bytes / panel.maxBytes : 0
                    segments: 28
                    direction: Qt.Horizontal
                    color: panel.accent
                    gap: 1.5
                    label: "Share"
                    Accessible.ignored: true
                }
            }
            onClicked: panel.viewModel.browser.toggleFacet(key)
        }
    }

    Text {
        objectName: "facetNote"
        Layout.fillWidth: true
        visible: panel.viewModel.browser.facetBy !== "location" && text !== ""
        leftPadding: 6
        rightPadding: 6
        text: DuplicateTexts.facetNote(panel.viewModel.browser.facets.count, panel.viewModel.browser.facetTotal)
        wrapMode: Text.WordWrap
        font.pixelSize: 11
        color: AppColors.primary(panel.dark, 0.35)
    }
}
