// One folder of the tree: the disclosure chevron, the name and its bytes;
// "Loading…" under it while its children are on their way.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvia.platform
import Kelvaro.Preferences
import Kelvaro.Widgets
import Kelvaro.Duplicates

Item {
    id: node

    required property DuplicateScanViewModel viewModel
    required property string key
    required property real bytes
    required property int depth
    required property bool expanded
    required property bool selected
    required property bool loaded
    required property int childCount
    required property string parentKey

    readonly property bool dark: node.Environment.colorScheme === "dark"
    readonly property color ink: AppColors.primary(dark, 0.9)
    readonly property color secondary: AppColors.primary(dark, 0.55)
    readonly property color accent: dark ? ThemeStore.darkColor : ThemeStore.lightColor
    readonly property string name: DuplicateTexts.treeName(key, parentKey)
    readonly property bool empty: loaded && childCount === 0
    readonly property bool showsLoading: expanded && !loaded

    objectName: "node:" + key
    implicitHeight: 24 + (showsLoading ? 20 : 0)

    Rectangle {
        width: parent.width
        height: 24
        radius: 5
        color: node.selected ? AppColors.faded(node.accent, 0.18) : "transparent"
    }

    RowLayout {
        width: parent.width - node.depth * 13 - 6
        x: node.depth * 13
        height: 24
        spacing: 3

        AbstractButton {
            id: disclosure
            objectName: "disclosure"
            Layout.preferredWidth: 14
            Layout.preferredHeight: 14
            background: FocusRing { visible: disclosure.visualFocus }
            enabled: !node.empty
            opacity: node.empty ? 0 : 1
            Accessible.name: (node.expanded ? "Collapse " : "Expand ") + node.name
            contentItem: SymbolImage {
                name: "chevron.right"
                size: 9
                color: node.secondary
                rotation: node.expanded ? 90 : 0
            }
            onClicked: node.viewModel.browser.toggleExpanded(node.key)
        }
        AbstractButton {
            id: folderButton
            objectName: "folderButton"
            Layout.fillWidth: true
            Layout.fillHeight: true
            background: FocusRing { visible: folderButton.visualFocus }
            ToolTip.visible: hovered
            ToolTip.delay: 600
            ToolTip.text: PathDisplay.toolTip(node.key, "Show only ")
            Accessible.name: node.name
            contentItem: RowLayout {
                spacing: 6
                Text {
                    Layout.fillWidth: true
                    text: node.name
                    textFormat: Text.PlainText
                    elide: Text.ElideMiddle
                    font.pixelSize: 13
                    font.weight: node.selected ? Font.DemiBold : Font.Normal
                    color: node.ink
                }
                Text {
                    text: Formatters.byteCount(node.bytes)
                    font.pixelSize: 11
                    color: node.secondary
                }
            }
            onClicked: node.viewModel.pages.filters.facetUnder = node.selected ? null : node.key
        }
    }

    Text {
        visible: node.showsLoading
        x: (node.depth + 1) * 13 + 17
        y: 24
        height: 20
        verticalAlignment: Text.AlignVCenter
        text: "Loading…"
        font.pixelSize: 11
        color: node.secondary
    }
}
