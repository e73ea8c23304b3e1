// One left rail for two jobs: the application's navigation, or the current
// destination's own list, switched by "Menu" | `contextTitle` in its header
// (navigation only without a context title), with a collapse button and an
// optional footer pinned at the bottom. The host keeps `mode` and
// `collapsed`, sets the width and removes the column while collapsed.
//   WorkstationLeftColumn { navTitle: "Pellow"; contextTitle: "Studio"; nav: NavList {}; context: FloorList {} }
import QtQuick
import Orvia.platform
import Orvia.theme
import Orvia.glass
import Orvia.containers

Item {
    id: column

    // WorkstationColumnMode.Nav (default) or Context; written by the switcher.
    property int mode: WorkstationColumnMode.Nav
    // Written true by the collapse button, nothing else.
    property bool collapsed: false
    // Default "".
    property string navTitle: ""
    // A text, or undefined (default): navigation only.
    property var contextTitle: undefined
    property Item nav: null
    property Item context: null
    property Item footer: null

    readonly property bool hasContext: contextTitle !== undefined && contextTitle !== null
    readonly property int effectiveMode: Containers.effectiveMode(column.mode, column.contextTitle)

    function place(item: Item, shown: bool) {
        if (!item) return
        item.parent = content
        item.anchors.left = content.left
        item.anchors.right = content.right
        item.anchors.top = content.top
        item.visible = shown
    }
    onNavChanged: place(nav, effectiveMode === WorkstationColumnMode.Nav)
    onContextChanged: place(context, effectiveMode === WorkstationColumnMode.Context)
    onEffectiveModeChanged: {
        if (nav) nav.visible = effectiveMode === WorkstationColumnMode.Nav
        if (context) context.visible = effectiveMode === WorkstationColumnMode.Context
    }
    function placeFooter() {
        if (!footer) return
        footer.parent = footerSlot
        footer.anchors.left = footerSlot.left
        footer.anchors.right = footerSlot.right
    }
    onFooterChanged: placeFooter()
    Component.onCompleted: {
        place(nav, effectiveMode === WorkstationColumnMode.Nav)
        place(context, effectiveMode === WorkstationColumnMode.Context)
        placeFooter()
    }

    Item {
        id: header
        width: parent.width
        height: Math.max(headerTitle.implicitHeight, switcher.implicitHeight, collapse.height) + 20
        Text {
            id: headerTitle
            visible: !column.hasContext
            x: 12
            anchors.verticalCenter: parent.verticalCenter
            width: collapse.x - 8 - x
            text: column.navTitle
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.pixelSize: TextStyles.headline
            font.weight: Font.DemiBold
            color: column.ForegroundStyle.primary
        }
        SegmentedControl {
            id: switcher
            objectName: "workstation.column.mode"
            visible: column.hasContext
            x: 12
            anchors.verticalCenter: parent.verticalCenter
            width: collapse.x - 8 - x
            options: [
                { value: WorkstationColumnMode.Nav, text: qsTr("Menu") },
                { value: WorkstationColumnMode.Context, text: column.hasContext ? String(column.contextTitle) : "" }
            ]
            current: column.effectiveMode
            onActivated: value => column.mode = value
        }
        Item {
            id: collapse
            objectName: "workstation.column.collapse"
            x: parent.width - 12 - width
            anchors.verticalCenter: parent.verticalCenter
            width: 24
            height: 24
            Accessible.role: Accessible.Button
            Accessible.name: qsTr("Hide sidebar")
            Accessible.onPressAction: column.collapsed = true
            SymbolImage {
                anchors.centerIn: parent
                name: "sidebar.leading"
                size: TextStyles.body
                font.weight: Font.Medium
                color: column.ForegroundStyle.primary
            }
            TapHandler {
                onTapped: column.collapsed = true
            }
        }
    }
    Rectangle {
        id: rule
        y: header.height
        width: parent.width
        height: 1
        color: Glass.opacity(column.ForegroundStyle.primary, 0.15)
    }
    Item {
        id: content
        objectName: "content"
        y: rule.y + 1
        width: parent.width
        height: footerSlot.y - y
        clip: true
    }
    Item {
        id: footerSlot
        width: parent.width
        height: column.footer ? column.footer.implicitHeight : 0
        y: column.height - height
    }
}
