// One look's column of the widget sheet.
pragma ComponentBehavior: Bound
import QtQuick
import Orvia
import Kelvaro.Widgets
import KelvaroFixtures

Column {
    id: column

    property string title: ""
    readonly property bool dark: column.Environment.colorScheme === "dark"
    readonly property color label: AppColors.primary(dark, 0.85)

    spacing: 14

    Text { text: column.title; color: column.label; font.pixelSize: 18; font.weight: Font.DemiBold }

    ScreenCard {
        width: column.width
        padding: 14
        Column {
            width: parent.width
            spacing: 10
            CardHeader {
                width: parent.width
                symbol: "doc.on.doc"
                title: "Duplicate groups"
                count: "1,284"
                Chip { text: "Largest first"; on: true }
                Chip { text: "Filter"; symbol: "line.3.horizontal.decrease.circle" }
            }
            CardHeader {
                width: parent.width
                symbol: "folder"
                title: "Header without a count"
            }
            Well {
                width: parent.width
                Text { text: "A well inside a card"; color: column.label; font.pixelSize: 13 }
            }
        }
    }
    Row {
        spacing: 12
        ScreenCard {
            width: 200
            padding: 12
            tint: AppColors.dangerRed
            Text { text: "Red tinted card"; color: column.label; font.pixelSize: 13 }
        }
        ScreenCard {
            width: 200
            padding: 12
            tint: AppColors.statusSky
            Text { text: "Sky tinted card"; color: column.label; font.pixelSize: 13 }
        }
    }

    Flow {
        width: column.width
        spacing: 10
        PillButton { text: "Plain" }
        PillButton { text: "Destructive"; destructive: true; symbol: "trash" }
        PillButton { text: "Prominent"; prominent: true; symbol: "magnifyingglass" }
        PillButton { text: "Disabled"; enabled: false }
        PillButton { text: "Disabled"; destructive: true; enabled: false }
        PillButton { text: "Disabled prominent"; prominent: true; enabled: false }
    }
    Flow {
        width: column.width
        spacing: 10
        PillButton { text: "Compact"; compact: true }
        PillButton { text: "Compact prominent"; compact: true; prominent: true }
        PillButton { text: "Compact destructive"; compact: true; destructive: true }
        FolderPickerButton {}
    }
    PillButton { width: column.width; text: "Fill the width"; fill: true; prominent: true }

    Flow {
        width: column.width
        spacing: 10
        Chip { text: "Off" }
        Chip { text: "On"; on: true }
        Chip { text: "With symbol"; symbol: "tag" }
        Chip { text: "Compact"; symbol: "tag"; compact: true }
        Chip { text: "Compact, no symbol"; compact: true }
        ScanActions { rescanHelp: "Scan the same folders again" }
        ScanActions { compact: true; rescanHelp: "Scan the same folders again" }
        ScanActions { disabled: true }
    }

    Row {
        spacing: 16
        SelectMark {}
        SelectMark { selected: true }
        TriMark { rowState: 0 }
        TriMark { rowState: 1 }
        TriMark { rowState: 2 }
        KMark { size: 22 }
        KMark { size: 40 }
        KMark { size: 64 }
    }

    Row {
        spacing: 20
        NeonLogo { anchors.verticalCenter: parent.verticalCenter }
        LCDStrip { label: "Files"; value: "68,354"; tint: InstrumentTokens.green; size: 16 }
        LCDStrip { label: "Reclaimable"; value: "12.4 GB"; tint: InstrumentTokens.amber; size: 22 }
    }

    ProgressSnapshots {
        id: snapshots
    }
    ScanProgressModel {
        id: progress
        title: "Looking for duplicates"
        Component.onCompleted: snapshots.show(progress, {
            phase: 4, filesFound: 68354, done: 50, total: 200, bytesDone: 1200000000, bytesTotal: 4800000000,
            currentPath: "Pictures/2024/Summer/IMG_2041.heic", pathIsTail: true
        })
    }
    ScanProgressView {
        width: column.width
        model: progress
    }

    SubTabBar {
        width: column.width
        label: "Sections"
        selection: "types"
        tabs: [
            { key: "folders", label: "Folders", badge: "1,204" },
            { key: "types", label: "Types", badge: "7" },
            { key: "sizes", label: "Sizes" },
            { key: "skipped", label: "Skipped", badge: "none", disabled: true }
        ]
    }

    Repeater {
        model: [column.width, 300, 200]
        AdaptiveToolbar {
            id: toolbar
            required property real modelData
            width: modelData
            leading: Text {
                text: "Results · 1,284 groups"
                color: column.label
                font.pixelSize: 14
                font.weight: Font.DemiBold
            }
            trailing: ScanActions { rescanHelp: "Scan the same folders again" }
            compactTrailing: ScanActions { compact: true; rescanHelp: "Scan the same folders again" }
            Rectangle {
                anchors.fill: parent
                color: "transparent"
                border.width: 1
                border.color: AppColors.hairline(column.dark)
                radius: 6
            }
        }
    }

    ErrorBanner {
        width: column.width
        title: "The scan failed"
        message: "Could not use the Never Scan rule “a/b”: use a single file or folder name, or an absolute path."
    }
}
