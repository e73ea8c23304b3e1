// Ranked rows, breadcrumb trail, toolbar, card and list row: what they show
// and what they report.
import QtQuick
import QtTest
import Orvia
import "../looks.js" as Looks

TestCase {
    name: "Rows"
    when: windowShown
    visible: true
    width: 600
    height: 420

    Column {
        width: 560
        spacing: 6
        RankedRow {
            id: ranked
            width: parent.width
            rank: 2; systemImage: "film"; title: "trip.mov"; subtitle: "~/Movies"; value: "4.1 GB"
            RankedBadge { id: badge; name: "lock.fill"; help: "Protected"; color: "gray" }
        }
        BreadcrumbTrail {
            id: trail
            crumbs: [{ id: 0, name: "~" }, { id: 1, name: "work" }, { id: 1, name: "app" }]
        }
        SpaceMapToolbar {
            id: toolbar
            trail: [{ id: "", name: "Home" }]
            grouping: "Folder"
            groupings: ["Folder", "Type", "Size", "Age"]
            mapStyle: "treemap"
            onMapStyleChosen: value => mapStyle = value
        }
        InstrumentCard { id: card; width: 300; title: "Memory"; value: "18 / 24 GB" }
        InstrumentListRow { id: listRow; width: 400; title: "CPU"; values: []; selected: true }
        ScanProgressPanel {
            id: panel
            width: 400
            title: "Reading files\u2026"
            path: "/home/user/a/very/long/path"
            stallNote: ""
        }
    }
    // A progress card's panel at its widest (560 less the card's padding),
    // beside a Cancel button, with every counter a duplicate scan shows.
    ScanProgressPanel {
        id: busyPanel
        y: 300
        width: 524
        title: "Comparing full contents"
        detail: "98,699 files found \u00b7 1.56 GB of 27.44 GB read \u00b7 12,345 of 67,890 files compared"
        Rectangle { width: 80; height: 28 }
    }
    SignalSpy { id: crumbSpy; target: trail; signalName: "selected" }

    function cleanup() {
        Appearance.preferredScheme = ""
        Appearance.increasedContrast = false
    }

    function test_look_data() { return Looks.all() }
    function test_look(data) {
        Appearance.preferredScheme = data.scheme
        Appearance.increasedContrast = data.increased
        compare(badge.Accessible.name, "Protected")
        verify(ranked.Accessible.name.indexOf("trip.mov") === 0)
        ranked.selected = true
        compare(ranked.foreground, Qt.color("white"))
        ranked.selected = false
        waitForRendering(card)
    }

    function test_crumbs() {
        mouseClick(trail, trail.width - 5, trail.height / 2)
        compare(crumbSpy.count, 1)
        compare(crumbSpy.signalArguments[0][0], 1)
    }

    // The loading spinner after the crumbs is a 14-point ring in the
    // trail's scheme, whatever the window's palette.
    function test_crumbSpinner_data() { return Looks.all() }
    function test_crumbSpinner(data) {
        Appearance.preferredScheme = data.scheme
        Appearance.increasedContrast = data.increased
        trail.loading = true
        const spinner = findChild(trail, "trail.spinner")
        verify(spinner.visible)
        compare(spinner.contentItem.width, 14)
        const c = spinner.contentItem.color
        const lightness = 0.2126 * c.r + 0.7152 * c.g + 0.0722 * c.b
        verify(data.scheme === "dark" ? lightness > 0.5 : lightness < 0.5, String(c))
        trail.loading = false
    }

    function test_toolbar() {
        // Four groupings at 60 points each.
        compare(toolbar.children[3].width, 240)
        compare(toolbar.children[4].currentIndex, 1)
        toolbar.children[4].activated("bubbles")
        compare(toolbar.mapStyle, "bubbles")
        compare(toolbar.children[0].enabled, false)
    }

    // The counters line is shown whole: it wraps, never drops a clause.
    function test_panelCountersWhole() {
        const detail = findChild(busyPanel, "scanProgress.detail")
        verify(detail)
        verify(!detail.truncated)
        verify(detail.lineCount > 1, "the line wraps at " + detail.width)
        verify(detail.implicitHeight <= detail.height + 0.5)
        busyPanel.detail = ""
        compare(detail.lineCount, 1)
        verify(detail.height > 0)
        busyPanel.detail = "98,699 files found \u00b7 1.56 GB of 27.44 GB read \u00b7 12,345 of 67,890 files compared"
    }

    function test_panel() {
        // An empty stall note still replaces the path.
        verify(panel.showsStall)
        verify(!panel.showsPath)
        panel.stallNote = undefined
        verify(panel.showsPath)
        verify(panel.children[0].children[2].sweeping)
    }
}
