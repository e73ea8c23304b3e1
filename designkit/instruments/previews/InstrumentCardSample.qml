// The "Memory" instrument card holding a pink level meter.
import QtQuick
import Orvia.instruments

InstrumentCard {
    id: card
    title: "Memory"
    systemImage: "memorychip"
    value: "18 / 24 GB"
    tint: InstrumentTokens.named("pink", true)
    width: 360

    SegmentMeter {
        width: parent.width
        height: 12
        value: 0.75
        segments: 30
        gap: 2
        color: card.tint
        label: "Level"
    }
}
