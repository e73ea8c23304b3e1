// Every phone-style control over the checker and the aurora, with the
// drawer open, the bloom menu open, a banner shown and a compact tab bar.
import QtQuick
import QtQuick.Layouts
import Orvia
import "../glass"

GlassStage {
    id: root
    width: 1200
    height: 900

    readonly property bool dark: root.Environment.colorScheme === "dark"

    function stateOf(item: Item, name: string): QtObject {
        for (let i = 0; i < item.data.length; ++i) {
            if (item.data[i].objectName === name) return item.data[i]
        }
        return null
    }

    Component {
        id: bannerData
        GlassBannerData {
            title: "Route updated"
            message: "A faster route is available · #1"
            systemImage: "car.fill"
            actionLabel: "Go"
            duration: undefined
        }
    }

    RowLayout {
        x: 24
        y: 24
        width: root.width - 48
        height: root.height - 48
        spacing: 24

        ColumnLayout {
            Layout.alignment: Qt.AlignTop
            Layout.preferredWidth: 340
            Layout.maximumWidth: 340
            spacing: 16
            RowLayout {
                spacing: 14
                GlassCircleButton { systemImage: "square.and.arrow.up" }
                GlassCircleButton { systemImage: "xmark" }
                GlassControlStack { Layout.preferredWidth: 48; Layout.preferredHeight: implicitHeight; items: [{ systemImage: "car.fill" }, { systemImage: "location.fill" }] }
                GlassFloatingBar { items: [{ systemImage: "plus" }, { systemImage: "star" }, { systemImage: "ellipsis" }] }
            }
            GlassSheetPanel {
                Layout.fillWidth: true
                ColumnLayout {
                    width: parent.width
                    spacing: 12
                    GlassActionRow {
                        Layout.fillWidth: true
                        actions: [{ title: "Add Stop", systemImage: "plus", prominent: true },
                                  { title: "Call", systemImage: "phone.fill" },
                                  { title: "Website", systemImage: "safari.fill" }]
                    }
                    GlassStatStrip {
                        Layout.fillWidth: true
                        stats: [{ label: "Hours", value: "Open", valueColor: MobileGlass.systemColor("green", root.dark) },
                                { label: "Ratings", value: "91%", systemImage: "hand.thumbsup.fill" },
                                { label: "Distance", value: "250 m" }]
                    }
                }
            }
            GlassSearchField {
                Layout.fillWidth: true
                prompt: "Search Maps"
                GlassCircleButton { systemImage: "person.crop.circle" }
            }
            GlassToggleRow { Layout.fillWidth: true; title: "Avoid Tolls"; subtitle: "On this route"; systemImage: "road.lanes"; isOn: true }
            GlassSettingsCard {
                Layout.fillWidth: true
                title: "Appearance"
                systemImage: "paintpalette"
                GlassToggleRow { Layout.fillWidth: true; title: "Grid overlay"; systemImage: "grid"; iconColor: MobileGlass.systemColor("orange", root.dark) }
            }
        }

        ColumnLayout {
            Layout.alignment: Qt.AlignTop
            Layout.preferredWidth: 360
            Layout.maximumWidth: 360
            spacing: 16
            GlassTabBar {
                selection: 1
                items: [{ systemImage: "map.fill", label: "Maps" }, { systemImage: "clock.fill", label: "Recents" },
                        { systemImage: "person.2.fill", label: "People" }]
            }
            RowLayout {
                spacing: 16
                GlassShrinkTabBar {
                    compact: true
                    selection: 1
                    items: [{ systemImage: "map.fill", label: "Maps" }, { systemImage: "clock.fill", label: "Recents" }]
                }
                GlassSegmented {
                    selection: "Chat"
                    segments: [{ title: "Chat", value: "Chat", systemImage: "bubble.left.fill" }, { title: "Media", value: "Media" }]
                }
                GlassPageDots { current: 1; total: 4 }
            }
            RowLayout {
                spacing: 14
                GlassBackChip { }
                GlassBackChip { title: "Library" }
                GlassProgressPill { label: "Uploading…"; progress: 0.64 }
            }
            Item {
                Layout.preferredWidth: 360
                Layout.preferredHeight: 110
                GlassBannerHost {
                    id: host
                    anchors.fill: parent
                }
            }
            ShellTopBar {
                Layout.fillWidth: true
                ShellLinkPill { node: "atlas"; transport: "LAN" }
                trailing: GlassCircleButton { systemImage: "plus" }
            }
            ShellCard {
                Layout.fillWidth: true
                padding: 12
                ShellCardHeader { width: parent.width; icon: "checklist"; title: "Work"; count: "12 open"; action: () => {} }
                ShellRow {
                    width: parent.width
                    icon: "hammer.fill"; color: MobileGlass.systemColor("purple", root.dark)
                    title: "Implementer"; detail: "Build the glass kit · step 10"
                    StatusChip { text: "Busy"; color: MobileGlass.systemColor("green", root.dark) }
                }
                ShellHairline { width: parent.width }
                ShellRow {
                    width: parent.width
                    icon: "magnifyingglass"; color: MobileGlass.systemColor("teal", root.dark)
                    title: "Reviewer"; detail: "wallet signer"
                    StatusChip { text: "Idle"; color: MobileGlass.systemColor("yellow", root.dark) }
                }
                ShellFilterChips {
                    selection: "busy"
                    options: [{ label: "All", value: "all" }, { label: "Busy", value: "busy" }, { label: "Idle", value: "idle" }]
                }
            }
        }

        ColumnLayout {
            Layout.alignment: Qt.AlignTop
            Layout.fillWidth: true
            spacing: 16
            Item {
                Layout.fillWidth: true
                Layout.preferredHeight: 400
                GlassControlCard {
                    id: card
                    anchors.fill: parent
                    header: Component {
                        RowLayout {
                            id: header
                            property bool expanded: false
                            Text { text: "Scan ready"; font.pixelSize: TextStyles.headline; font.weight: Font.Bold; color: header.ForegroundStyle.primary }
                            Item { Layout.fillWidth: true }
                            SymbolImage { name: header.expanded ? "chevron.down" : "chevron.up"; color: header.ForegroundStyle.primary }
                        }
                    }
                    content: Component {
                        Column {
                            spacing: 10
                            GlassToggleRow { width: parent.width; title: "Auto-capture"; systemImage: "camera.fill"; isOn: true }
                            GlassToggleRow { width: parent.width; title: "Grid overlay"; systemImage: "grid"; iconColor: MobileGlass.systemColor("orange", root.dark) }
                        }
                    }
                }
            }
            RowLayout {
                // Bare labels, as over a map: on the aurora, not the black checker.
                Layout.alignment: Qt.AlignHCenter
                spacing: 18
                GlassInfoChip { systemImage: "sun.max.fill"; title: "26°"; subtitle: "AQI ●" }
                GlassQuickAction { title: "Home"; subtitle: "12 min"; systemImage: "house.fill" }
                GlassQuickAction { title: "Add"; systemImage: "plus"; tint: root.ForegroundStyle.secondary }
            }
            Item {
                Layout.fillWidth: true
                Layout.preferredHeight: 280
                GlassBloomMenu {
                    id: menu
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.bottom: parent.bottom
                    barItems: [{ systemImage: "plus" }, { systemImage: "star" }, { systemImage: "hand.thumbsup" }]
                    actions: [{ title: "Add Stop", systemImage: "plus" }, { title: "Save to Guides", systemImage: "star" },
                              { title: "Share", systemImage: "square.and.arrow.up" }]
                }
            }
        }
    }

    Component.onCompleted: {
        Appearance.reduceMotion = true
        root.stateOf(card, "drawerState").open = true
        root.stateOf(menu, "bloomState").open = true
        host.banner = bannerData.createObject(root)
    }
}
