pragma ComponentBehavior: Bound
// A whole browse screen: 24 result rows scrolling under a pinned glass
// search field, and a tab bar that shrinks while the user scrolls down and
// opens on scrolling up. The map and the rows are the stage the glass blurs.
import QtQuick
import Orvia.platform
import Orvia.theme
import Orvia.glass
import Orvia.mobile

Item {
    id: screen

    property string query: ""
    property int tab: 0
    property bool compact: false

    implicitWidth: 250
    implicitHeight: 500
    Environment.overrides: ({ materialBackdrop: backdrop })

    Item {
        id: stage
        anchors.fill: parent
        // The map is dark in both schemes, so the rows on it read in the
        // dark scheme's inks; the glass above follows the screen's scheme.
        Environment.colorScheme: "dark"

        GlassDemoMapBackdrop {
            anchors.fill: parent
        }
        ScrollDirectionReader {
            id: reader
            objectName: "reader"
            anchors.fill: parent
            onChange: direction => {
                const shrink = direction === GlassScrollDirection.Down
                if (shrink !== screen.compact) screen.compact = shrink
            }
            Column {
                x: 14
                width: reader.width - 28
                spacing: 12
                topPadding: 14 + 58
                bottomPadding: 14 + 90
                Repeater {
                    model: 24
                    delegate: Rectangle {
                        id: row
                        required property int index
                        objectName: "result" + index
                        width: parent.width
                        height: 64
                        radius: 14
                        antialiasing: true
                        color: Glass.opacity("white", 0.07)
                        Rectangle {
                            x: 10
                            anchors.verticalCenter: parent.verticalCenter
                            width: 44
                            height: 44
                            radius: 10
                            antialiasing: true
                            color: Glass.opacity("white", 0.12)
                            SymbolImage {
                                anchors.centerIn: parent
                                name: "photo"
                                color: row.ForegroundStyle.secondary
                            }
                        }
                        Column {
                            x: 10 + 44 + 12
                            width: row.width - x - 10
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 3
                            Text {
                                text: MobileGlass.resultTitle(row.index)
                                font.pixelSize: TextStyles.callout
                                font.weight: Font.DemiBold
                                color: row.ForegroundStyle.primary
                            }
                            Text {
                                width: parent.width
                                text: qsTr("Two-line supporting text for the row")
                                font.pixelSize: TextStyles.caption
                                color: row.ForegroundStyle.secondary
                                elide: Text.ElideRight
                            }
                        }
                    }
                }
            }
        }
    }
    MaterialBackdrop {
        id: backdrop
        anchors.fill: parent
        source: stage
    }

    GlassSearchField {
        objectName: "search"
        x: 12
        y: 12
        width: parent.width - 24
        prompt: "Search places"
        text: screen.query
        onTextChanged: screen.query = text
        GlassCircleButton {
            systemImage: "person.crop.circle"
        }
    }
    GlassShrinkTabBar {
        objectName: "shrinkBar"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 14
        selection: screen.tab
        compact: screen.compact
        items: [{ systemImage: "map.fill", label: "Maps" }, { systemImage: "clock.fill", label: "Recents" },
                { systemImage: "person.2.fill", label: "People" }]
        onSelectionChanged: screen.tab = selection
        onCompactChanged: screen.compact = compact
    }
}
