// Capacity readouts read "N% full"; the share list divides by the total,
// marks its selection and reports taps.
import QtQuick
import QtTest
import Orvia
import "../looks.js" as Looks

TestCase {
    name: "CapacityAndShares"
    when: windowShown
    visible: true
    width: 640
    height: 300

    CapacityReadouts {
        id: capacity
        readouts: [{ label: "Used", value: "820 GB", tint: InstrumentTokens.orange }]
        fullness: 0.82
    }
    CategoryShareList {
        id: shares
        y: 80
        width: 400
        items: [{ id: "a", label: "Code", color: "lime", value: 300, detail: "12 files" },
                { id: "b", label: "Media", color: "magenta", value: 100 },
                { id: "c", label: "Bad", color: "gray", value: -5 }]
        selectedID: "a"
        onToggled: item => selectedID = item.id
    }
    SignalSpy { id: spy; target: shares; signalName: "toggled" }

    function cleanup() {
        Appearance.preferredScheme = ""
        Appearance.increasedContrast = false
    }

    function test_capacity_data() { return Looks.all() }
    function test_capacity(data) {
        Appearance.preferredScheme = data.scheme
        Appearance.increasedContrast = data.increased
        compare(InstrumentTexts.fullness(0.82), "82% full")
        compare(InstrumentTexts.fullness(1.3), "100% full")
        compare(InstrumentTexts.fullness(-1), "0% full")
        compare(InstrumentTexts.fullness(NaN), "0% full")
        verify(capacity.width >= 140)
        waitForRendering(capacity)
    }

    function test_shares() {
        compare(shares.total, 400)
        mouseClick(shares, 200, 30)
        compare(spy.count, 1)
        compare(shares.selectedID, "b")
        waitForRendering(shares)
    }
}
