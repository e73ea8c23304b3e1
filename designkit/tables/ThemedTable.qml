// The kit's calm table: a fixed header of column titles over a lazily built
// list of rows, dressed by the widget style in the environment (plain window
// or glass). Hover tints a row, the selected row takes the tint, rows are
// striped or separated; a click selects and calls `primaryAction`, a
// right click opens the row's menu. Widths: see `TableWidths`.
//   ThemedTable { rows: jobs; columns: [TableCol { title: "Name"; cell: nameCell }]
//                 striped: true; resizable: true; storageKey: "jobs.table" }
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Orvia.platform
import Orvia.theme
import Orvia.glass
import Orvia.tables

Item {
    id: table

    // Any ListView model: a JS array of row objects or an item model.
    property var rows: []
    // Leading to trailing.
    property list<TableCol> columns
    // The row value's role holding its id; default "id".
    property string idRole: "id"
    // Whether the table keeps a selection; default true.
    property bool selectable: true
    // The selected row's id, or undefined (default). Written on each click.
    property var selection: undefined
    // Minimum row height; default 38.
    property real rowHeight: 38
    // Stripes instead of separators; default false.
    property bool striped: false
    // Header grabbers that resize columns; default false.
    property bool resizable: false
    // Names the saved widths; default "" (nothing saved).
    property string storageKey: ""
    // function(row), called on each click and on "Open"; default null.
    property var primaryAction: null
    // A Menu component whose root declares `required property var row`;
    // default null (no context menu).
    property Component rowContextMenu: null
    // The selection fill's colour; default the accent.
    property color tint: AppTheme.accent

    readonly property glassWidgetStyle style: Glass.resolve(table.Environment.glassWidgetStyle,
                                                            table.ForegroundStyle.primary,
                                                            table.ForegroundStyle.secondary)
    readonly property int count: body.count
    readonly property real layoutWidth: table.widths.needsHorizontalScroll ? table.widths.naturalWidth : table.width
    property var hoveredId: undefined
    // The widths the cells are drawn at: flexible columns share what the
    // fixed ones and the gaps leave of the laid-out width.
    readonly property var cellWidths: {
        const resolved = table.widths.resolvedWidths
        let fixed = 0, flexible = 0
        for (const w of resolved) {
            if (w === null) ++flexible
            else fixed += w
        }
        const gaps = 12 * Math.max(resolved.length - 1, 0) + 24
        const share = flexible > 0 ? Math.max(table.layoutWidth - gaps - fixed, 0) / flexible : 0
        return resolved.map(w => w === null ? share : w)
    }
    readonly property TableWidths widths: TableWidths {
        resizable: table.resizable
        storageKey: table.storageKey
        declaredWidths: {
            const out = []
            for (let i = 0; i < table.columns.length; ++i) {
                const w = table.columns[i].width
                out.push(typeof w === "number" ? w : null)
            }
            return out
        }
    }

    function rowId(row: var): var {
        return row === undefined || row === null ? undefined : row[table.idRole]
    }
    // A click or "Open": select the row, then the primary action.
    function activate(row: var) {
        if (table.selectable) table.selection = table.rowId(row)
        const action = table.primaryAction
        if (action) action(row)
    }
    // Leaving clears the hover only if it is still this row's.
    function hoverRow(id: var, entered: bool) {
        if (entered) table.hoveredId = id
        else if (table.hoveredId === id) table.hoveredId = undefined
    }
    function openMenu(row: var, at: Item) {
        if (!table.rowContextMenu) return
        const menu = table.rowContextMenu.createObject(at, { row: row })
        if (!menu) return
        menu.closed.connect(() => menu.destroy())
        menu.popup()
    }

    implicitWidth: widths.naturalWidth
    implicitHeight: 200
    onVisibleChanged: if (visible) widths.shown(width)
    onWidthChanged: widths.measured(width)
    Component.onCompleted: widths.shown(width)

    Flickable {
        id: sideways
        anchors.fill: parent
        clip: table.widths.needsHorizontalScroll
        contentWidth: table.layoutWidth
        contentHeight: height
        flickableDirection: Flickable.HorizontalFlick
        interactive: table.widths.needsHorizontalScroll
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.horizontal: ScrollBar { policy: table.widths.needsHorizontalScroll ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff }

        Rectangle {
            id: header
            width: table.layoutWidth
            height: titles.height + 16
            color: table.style.headerFill
            Row {
                id: titles
                x: 12
                y: 8
                spacing: 12
                Repeater {
                    model: table.columns
                    delegate: Item {
                        id: headerCell
                        required property TableCol modelData
                        required property int index
                        width: table.cellWidths[index] ?? 0
                        height: titleText.implicitHeight
                        Text {
                            id: titleText
                            objectName: "header-" + headerCell.index
                            width: Math.min(implicitWidth, parent.width)
                            x: (headerCell.modelData.align & Qt.AlignRight) ? parent.width - width
                               : (headerCell.modelData.align & Qt.AlignHCenter) ? (parent.width - width) / 2 : 0
                            text: headerCell.modelData.title
                            textFormat: Text.PlainText
                            font.pixelSize: TextStyles.caption
                            font.weight: Font.DemiBold
                            font.capitalization: Font.AllUppercase
                            color: table.style.secondaryLabel
                            elide: Text.ElideRight
                            maximumLineCount: 1
                            wrapMode: Text.NoWrap
                            Accessible.role: Accessible.ColumnHeader
                            Accessible.name: headerCell.modelData.title
                        }
                        ColumnGrabber {
                            visible: table.resizable && headerCell.index < table.columns.length - 1
                            x: parent.width + 6 - width / 2
                            height: parent.height
                            widths: table.widths
                            column: headerCell.index
                            title: headerCell.modelData.title
                            lineColor: table.style.gridline
                        }
                    }
                }
            }
        }
        Rectangle {
            id: headerRule
            y: header.height
            width: table.layoutWidth
            height: 1
            color: table.style.unmounted ? AppTheme.separator : table.style.headerHairline
        }
        ListView {
            id: body
            objectName: "body"
            y: headerRule.y + 1
            width: table.layoutWidth
            height: sideways.height - y
            clip: true
            reuseItems: true
            boundsBehavior: Flickable.StopAtBounds
            model: table.rows
            ScrollBar.vertical: ScrollBar {}
            delegate: ThemedTableRow {
                required property var model
                owner: table
                row: model.modelData !== undefined ? model.modelData : model
            }
        }
        Column {
            objectName: "emptyState"
            visible: body.count === 0
            y: body.y + 24
            width: table.layoutWidth
            height: Math.max(body.height - 48, implicitHeight)
            spacing: 6
            topPadding: Math.max(0, (height - implicitHeight) / 2)
            SymbolImage {
                anchors.horizontalCenter: parent.horizontalCenter
                name: "tray"
                size: TextStyles.title3
                color: table.style.secondaryLabel
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTr("No rows")
                font.pixelSize: TextStyles.caption
                color: table.style.secondaryLabel
            }
        }
    }
}
