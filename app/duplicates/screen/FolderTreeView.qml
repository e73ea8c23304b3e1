// The folders of the results as a tree, loaded a level at a time; pressing
// a folder filters the groups to it, the "Only" chip clears that filter.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvia.platform
import Kelvaro.Preferences
import Kelvaro.Widgets
import Kelvaro.Duplicates

ColumnLayout {
    id: tree

    required property DuplicateScanViewModel viewModel

    readonly property bool dark: tree.Environment.colorScheme === "dark"
    readonly property color ink: AppColors.primary(dark, 0.9)
    readonly property color secondary: AppColors.primary(dark, 0.55)
    readonly property color accent: dark ? ThemeStore.darkColor : ThemeStore.lightColor
    readonly property var facetUnder: tree.viewModel.pages.filters.facetUnder
    readonly property bool hasUnder: facetUnder !== undefined && facetUnder !== null

    spacing: 6

    AbstractButton {
        id: onlyChip
        objectName: "onlyChip"
        Layout.fillWidth: true
        visible: tree.hasUnder
        leftPadding: 7
        rightPadding: 7
        topPadding: 4
        bottomPadding: 4
        ToolTip.visible: hovered
        ToolTip.delay: 600
        ToolTip.text: "Show all folders"
        Accessible.name: "Show all folders"
        background: Rectangle {
            radius: 6
            color: AppColors.faded(tree.accent, 0.15)
        }
        contentItem: RowLayout {
            spacing: 4
            Text {
                text: "Only"
                font.pixelSize: 11
                color: tree.secondary
            }
            Text {
                Layout.fillWidth: true
                text: tree.hasUnder ? DuplicateTexts.home(tree.facetUnder) : ""
                textFormat: Text.PlainText
                elide: Text.ElideMiddle
                font.pixelSize: 11
                font.weight: Font.Medium
                color: tree.ink
            }
            SymbolImage {
                name: "xmark"
                size: 8
                color: tree.ink
            }
        }
        onClicked: tree.viewModel.pages.filters.facetUnder = null
    }

    ListView {
        id: list
        objectName: "treeRows"
        Layout.fillWidth: true
        Layout.fillHeight: true
        clip: true
        reuseItems: true
        model: tree.viewModel.browser.tree
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }
        delegate: TreeNode {
            width: list.width
            viewModel: tree.viewModel
        }

        Text {
            objectName: "nothingToShow"
            visible: list.count === 0
            padding: 6
            text: "Nothing to show."
            font.pixelSize: 11
            color: tree.secondary
        }
    }
}
