// Catalogue preview: three "largest" rows, the first selected, the second
// with a cloud badge and a lock. The ranks and paths are tertiary small
// print: readable text raises them to a readable grey in the light scheme.
import QtQuick
import Orvia.theme
import Orvia.instruments

Item {
    width: 420
    height: 120
    ReadableText.enabled: true

    Column {
        anchors.centerIn: parent
        width: parent.width - 32
        spacing: 1
        RankedRow {
            width: parent.width
            rank: 1; systemImage: "folder.fill"; tint: InstrumentTokens.green
            title: "build"; subtitle: "~/work/app"; value: "14 GB"; selected: true
        }
        RankedRow {
            width: parent.width
            rank: 2; systemImage: "film"; tint: InstrumentTokens.magenta
            title: "trip.mov"; subtitle: "~/Movies"; value: "4.1 GB"
            RankedBadge { name: "cloud"; help: "Only in the cloud"; color: AppTheme.accent }
            RankedBadge { name: "lock.fill"; help: "Protected"; color: ForegroundStyle.secondary }
        }
        RankedRow {
            width: parent.width
            rank: 3; systemImage: "doc.text"; tint: InstrumentTokens.named("blue", true)
            title: "scans"; subtitle: "~/Documents"; value: "800 MB"
        }
    }
}
