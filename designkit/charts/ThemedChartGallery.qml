// Every chart at once on sample data, in the active theme's colours: a
// scrolling column of titled sections, each chart on a themed panel.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Orvia.platform
import Orvia.theme
import Orvia.glass
import Orvia.charts

ScrollView {
    id: gallery

    readonly property bool dark: gallery.Environment.colorScheme === "dark"
    readonly property color danger: Charts.roleColor(AppTheme.dangerHex, "red", gallery.dark)
    readonly property color warning: Charts.roleColor(AppTheme.warningHex, "orange", gallery.dark)
    readonly property color running: Charts.roleColor(AppTheme.runningHex, "blue", gallery.dark)
    readonly property color success: Charts.roleColor(AppTheme.successHex, "green", gallery.dark)
    readonly property color accent: Charts.accentColor(AppTheme.accentColor, gallery.dark)

    contentWidth: availableWidth
    ScrollBar.vertical.policy: ScrollBar.AlwaysOn

    Column {
        x: 20
        y: 20
        width: gallery.availableWidth - 40
        spacing: 24
        bottomPadding: 40

        GallerySection {
            title: "Sparkline"
            subtitle: "inline trend \u2014 for cards & rows"
            ThemedSparkline {
                height: 40
                values: [3, 5, 4, 8, 6, 9, 7, 11, 10, 14]
            }
        }
        GallerySection {
            title: "Bar list"
            subtitle: "ranked top-N"
            ThemedBarList {
                items: [Charts.item("missing-validation", 12), Charts.item("adversarial-econ", 8, gallery.danger),
                        Charts.item("swallowed-error", 6), Charts.item("stub / todo", 4)]
            }
        }
        GallerySection {
            title: "Donut"
            subtitle: "proportions"
            Item {
                implicitHeight: donut.implicitHeight
                ThemedDonut {
                    id: donut
                    slices: [Charts.item("High", 6, gallery.danger), Charts.item("Medium", 7, gallery.warning),
                             Charts.item("Low", 4, gallery.ForegroundStyle.secondary)]
                    centerText: "17"
                    centerSubtext: "findings"
                }
            }
        }
        GallerySection {
            title: "Heatmap"
            subtitle: "rows \u00d7 columns intensity"
            ThemedHeatmap {
                rows: ["payments-api", "auth-service"]
                columns: ["econ", "valid", "secret", "cmp", "sec", "stub", "todo"]
                cells: [[2, 1, 1, null, null, 1, 1], [null, 2, null, 1, 1, 1, 1]]
                rowLabelWidth: 116
            }
        }
        GallerySection {
            title: "Stacked bars"
            subtitle: "composition over time (e.g. tokens by model/day)"
            ThemedStackedBars {
                columns: Charts.galleryStackedColumns()
                series: [Charts.stackedSeries("lumen", "lumen-large-2024", gallery.accent),
                         Charts.stackedSeries("brisk", "brisk-mini-0613", gallery.running),
                         Charts.stackedSeries("terse", "terse-embed-v3", gallery.success)]
                barAreaHeight: 160
            }
        }
        GallerySection {
            title: "Radial graph"
            subtitle: "hub \u2192 spokes relationships"
            ThemedRadialGraph {
                height: 320
                nodes: [
                    { id: "p", label: "Profile", ring: 0, weight: 1.0 },
                    { id: "pay", label: "payments-api", ring: 1, weight: 1.0 },
                    { id: "auth", label: "auth-service", ring: 1, weight: 0.7 },
                    { id: "econ", label: "econ", ring: 2, weight: 1.0 },
                    { id: "valid", label: "valid", ring: 2, weight: 0.9 },
                    { id: "sec", label: "sec", ring: 2, weight: 0.6 }
                ]
                edges: [
                    { from: "p", to: "pay", weight: 1.0 }, { from: "p", to: "auth", weight: 0.7 },
                    { from: "pay", to: "econ", weight: 1.0 }, { from: "pay", to: "valid", weight: 0.8 },
                    { from: "auth", to: "sec", weight: 0.6 }, { from: "auth", to: "valid", weight: 0.4 }
                ]
            }
        }
    }

    component GallerySection: Column {
        id: section
        default property alias chart: panel.data
        property string title
        property string subtitle

        width: parent ? parent.width : 0
        spacing: 8

        Row {
            spacing: 8
            Text {
                id: titleText
                text: section.title
                font.pixelSize: TextStyles.headline
                font.bold: true
                color: section.ForegroundStyle.primary
            }
            Text {
                anchors.baseline: titleText.baseline
                text: section.subtitle
                font.pixelSize: TextStyles.caption
                color: section.ForegroundStyle.secondary
            }
        }
        Item {
            width: section.width
            objectName: "galleryPanel"
            // The chart's own height: its implicit one unless it sets one
            // (the radial graph's 320).
            height: (panel.children.length > 0 ? panel.children[0].height : 0) + 28
            SurfaceBackground {
                anchors.fill: parent
                cornerRadius: 10
            }
            Item {
                id: panel
                x: 14
                y: 14
                width: parent.width - 28
                height: parent.height - 28
                // The chart takes the panel's width.
                onChildrenChanged: {
                    for (let i = 0; i < panel.children.length; ++i)
                        panel.children[i].width = Qt.binding(() => panel.width)
                }
            }
        }
    }
}
