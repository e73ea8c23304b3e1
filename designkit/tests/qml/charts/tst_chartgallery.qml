// The chart gallery: every panel holds its chart, the radial graph's 320
// included, so no chart spills past its panel into the next section.
import QtQuick
import QtTest
import Orvia

TestCase {
    id: testCase
    name: "ChartGallery"
    width: 640
    height: 900
    when: windowShown
    visible: true

    Component {
        id: galleryComponent
        ThemedChartGallery {
            width: 620
            height: 880
        }
    }

    function panels(item, out) {
        for (let i = 0; i < item.children.length; ++i) {
            const child = item.children[i]
            if (child.objectName === "galleryPanel")
                out.push(child)
            panels(child, out)
        }
        return out
    }

    function test_panelsHoldTheirCharts() {
        const gallery = createTemporaryObject(galleryComponent, testCase)
        waitForRendering(gallery)
        const found = panels(gallery.contentItem, [])
        compare(found.length, 6)
        for (const panel of found) {
            const holder = panel.children[1]
            const chart = holder.children[0]
            verify(chart.height > 0)
            compare(panel.height, chart.height + 28)
            verify(chart.y + chart.height <= holder.height)
        }
        const radial = found[5].children[1].children[0]
        compare(radial.height, 320)
        // Its nodes lie inside the panel.
        const bottom = Math.max(...radial.drawnLayout().nodes.map(n => n.center.y + n.radius))
        verify(bottom <= found[5].height - 14, bottom)
    }
}
