// One line of a "largest" list: rank, symbol, the name with status badges
// after it, a monospaced parent path under it, and the value at the trailing
// edge; a selected row gets a solid rounded fill. Children of the row are
// its badges. The row takes no taps itself: the caller wraps it.
import QtQuick
import Orvia.platform
import Orvia.theme

Item {
    id: row

    // The rank number. Default 1.
    property int rank: 1
    // The item's symbol. Default "doc".
    property string systemImage: "doc"
    // Colour of the symbol. Default the accent.
    property color tint: AppTheme.accent
    // The item's name, drawn as plain text. Default empty.
    property string title: ""
    // The line under the name (a path), plain text; undefined (the default)
    // shows none.
    property var subtitle: undefined
    // The formatted value. Default empty.
    property string value: ""
    // Drawn as selected. Default false.
    property bool selected: false
    // Fill of the selected row; unset (the default) uses the theme's accent.
    property color selectionFill: "transparent"
    property bool hasSelectionFill: false
    onSelectionFillChanged: hasSelectionFill = true
    // Text colour while selected. Default white.
    property color selectionForeground: "white"
    // Badges after the name: children of the row land here.
    default property alias badges: badgeRow.data

    readonly property color foreground: selected ? selectionForeground : ForegroundStyle.primary
    readonly property color faint: selected ? Qt.rgba(selectionForeground.r, selectionForeground.g,
                                                       selectionForeground.b, 0.55)
                                            : ForegroundStyle.tertiary
    readonly property bool showsSubtitle: subtitle !== undefined && subtitle !== null

    implicitWidth: 300
    implicitHeight: nameBlock.implicitHeight + 6

    Accessible.role: Accessible.ListItem
    Accessible.name: title + (showsSubtitle ? ", " + subtitle : "") + ", " + value
    Accessible.selected: selected

    Rectangle {
        anchors.fill: parent
        radius: 6
        color: !row.selected ? "transparent" : (row.hasSelectionFill ? row.selectionFill : AppTheme.accent)
    }

    Text {
        id: rankText
        x: 4
        width: 22
        anchors.verticalCenter: parent.verticalCenter
        horizontalAlignment: Text.AlignRight
        text: String(row.rank)
        font.pixelSize: 10
        color: row.faint
    }
    SymbolImage {
        id: icon
        x: rankText.x + rankText.width + 7
        width: 14
        anchors.verticalCenter: parent.verticalCenter
        name: row.systemImage
        size: 11
        color: row.tint
    }
    Column {
        id: nameBlock
        x: icon.x + icon.width + 7
        width: Math.max(0, valueText.x - 4 - x - 7)
        anchors.verticalCenter: parent.verticalCenter
        spacing: 1
        Row {
            width: parent.width
            spacing: 4
            Text {
                width: Math.min(implicitWidth, parent.width - badgeRow.width - (badgeRow.width > 0 ? 4 : 0))
                text: row.title
                textFormat: Text.PlainText
                font.pixelSize: 12
                elide: Text.ElideRight
                color: row.foreground
            }
            Row {
                id: badgeRow
                anchors.verticalCenter: parent.verticalCenter
                spacing: 4
            }
        }
        Text {
            width: parent.width
            visible: row.showsSubtitle
            text: row.showsSubtitle ? String(row.subtitle) : ""
            textFormat: Text.PlainText
            font.family: "monospace"
            font.pointSize: TextStyles.qtPointSize(9.5)
            elide: Text.ElideMiddle
            color: row.faint
        }
    }
    Text {
        id: valueText
        anchors.right: parent.right
        anchors.rightMargin: 4
        anchors.verticalCenter: parent.verticalCenter
        text: row.value
        font.pointSize: TextStyles.qtPointSize(11.5)
        color: row.foreground
    }
}
