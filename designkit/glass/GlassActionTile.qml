// The launcher tile: "hero" (the one accent-gradient call to action),
// "compact" (a glass tile of a two-column row) or "wide" (a full-width glass
// row with chip, texts and chevron). It attaches no action: its whole
// rectangle is the hit area for the caller's.
import QtQuick
import QtQuick.Layouts
import Orvia.platform
import Orvia.theme
import Orvia.glass

Item {
    id: tile

    // "hero", "compact" (default) or "wide".
    property string kind: "compact"
    property string icon: ""
    property string title: ""
    // Empty: no subtitle.
    property string subtitle: ""
    // Default teal.
    property color accent: "#30B0C7"
    // The metrics; defaults as listed.
    property real cornerRadius: 32
    property real tilePadding: 15
    property real contentSpacing: 8
    property real iconChipSize: 59
    property real iconChipCorner: 20
    property real iconChipTintOpacity: 0.13
    property real heroMinHeight: 116
    property real compactMinHeight: 110
    property real heroIconSize: 36
    property bool interactive: true

    signal clicked()

    readonly property bool hero: kind === "hero"
    readonly property bool wide: kind === "wide"
    readonly property real innerPadding: hero ? tilePadding + 6 : tilePadding

    implicitWidth: layout.implicitWidth + 2 * innerPadding
    implicitHeight: hero ? Math.max(heroMinHeight, layout.implicitHeight + 2 * innerPadding)
                         : wide ? layout.implicitHeight + 2 * innerPadding
                                : Math.max(compactMinHeight, layout.implicitHeight) + 2 * innerPadding
    Accessible.role: Accessible.Button
    Accessible.name: subtitle ? title + ", " + subtitle : title

    Rectangle {
        anchors.fill: parent
        visible: tile.hero
        radius: tile.cornerRadius + 2
        antialiasing: true
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.lighter(tile.accent, 1.12) }
            GradientStop { position: 1; color: tile.accent }
        }
    }
    LiquidGlass {
        anchors.fill: parent
        visible: !tile.hero
        radius: tile.cornerRadius
        interactive: tile.interactive
    }

    GridLayout {
        id: layout
        anchors.fill: parent
        anchors.margins: tile.innerPadding
        flow: tile.kind === "compact" ? GridLayout.TopToBottom : GridLayout.LeftToRight
        rows: tile.kind === "compact" ? 5 : 1
        columnSpacing: 2 * tile.contentSpacing
        rowSpacing: tile.contentSpacing

        SymbolImage {
            visible: tile.hero
            Layout.alignment: Qt.AlignTop
            name: tile.icon
            size: tile.heroIconSize
            color: "white"
        }
        Rectangle {
            visible: !tile.hero
            Layout.preferredWidth: tile.iconChipSize
            Layout.preferredHeight: tile.iconChipSize
            Layout.alignment: tile.wide ? Qt.AlignVCenter : Qt.AlignTop | Qt.AlignLeft
            radius: tile.iconChipCorner
            antialiasing: true
            color: Glass.opacity(tile.accent, tile.iconChipTintOpacity)
            SymbolImage {
                anchors.centerIn: parent
                name: tile.icon
                size: tile.iconChipSize * 0.52
                color: tile.accent
            }
        }
        Item {
            visible: tile.kind === "compact"
            Layout.fillHeight: true
            Layout.minimumHeight: 8
        }
        ColumnLayout {
            Layout.fillWidth: true
            Layout.alignment: tile.hero ? Qt.AlignTop : Qt.AlignVCenter
            spacing: tile.hero ? 6 : tile.wide ? 4 : tile.contentSpacing
            Text {
                Layout.fillWidth: true
                text: tile.title
                textFormat: Text.PlainText
                font.pixelSize: tile.hero ? TextStyles.title2 : TextStyles.headline
                font.bold: true
                color: tile.hero ? "white" : tile.ForegroundStyle.primary
                wrapMode: Text.Wrap
            }
            Text {
                Layout.fillWidth: true
                visible: tile.subtitle.length > 0
                text: tile.subtitle
                textFormat: Text.PlainText
                font.pixelSize: tile.hero ? TextStyles.subheadline : TextStyles.caption
                color: tile.hero ? Glass.opacity("white", 0.85) : tile.ForegroundStyle.secondary
                wrapMode: Text.Wrap
                maximumLineCount: tile.kind === "compact" ? 2 : 1000
                elide: Text.ElideRight
                // The compact tile always keeps room for two lines.
                Layout.minimumHeight: tile.kind === "compact" ? 2 * fontMetrics.height : 0
                FontMetrics {
                    id: fontMetrics
                    font.pixelSize: TextStyles.caption
                }
            }
        }
        SymbolImage {
            visible: tile.kind !== "compact"
            Layout.alignment: Qt.AlignVCenter
            name: "chevron.right"
            size: tile.hero ? TextStyles.headline : TextStyles.subheadline
            color: tile.hero ? Glass.opacity("white", 0.7) : tile.ForegroundStyle.secondary
        }
    }

    TapHandler {
        onTapped: tile.clicked()
    }
}
