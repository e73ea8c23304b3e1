// The catalogue's interactive map: open a container, walk back by crumb,
// and read what a "N more" would list.
import QtQuick
import QtTest
import Orvia
import "../looks.js" as Looks

TestCase {
    name: "SpaceMapSample"
    when: windowShown
    visible: true
    width: 640
    height: 360

    SpaceMapSamplePreview { id: sample }

    ThemedPackedBubbles {
        id: bubbles
        y: 0
        width: 300; height: 200
        visible: false
        items: [{ id: "a", value: 5 }, { id: "z", value: 0 }, { id: "n", value: -2 }, { id: "b", value: 7 },
                { id: "c", value: 7 }]
    }

    function map() { return sample.map }
    function painted(m) {
        tryVerify(() => !m.canvas.paintPending() && m.canvas.paintCount > 0)
    }
    function shape(m, kind, name) {
        for (let i = 0; i < m.canvas.shapeCount; ++i) {
            const info = m.canvas.shapeInfo(i)
            if (info.kind === kind && (name === undefined || info.name === name)) return info
        }
        return null
    }
    function cleanup() {
        Appearance.preferredScheme = ""
        Appearance.increasedContrast = false
        sample.trail = []
        sample.opened = ""
        sample.selected = undefined
    }

    function test_forest() {
        const forest = SpaceMapSamples.tree()
        compare(forest.length, 6)
        compare(forest[2].value, 13.1e9)
        compare(forest[0].value, 69e9)
        compare(forest[1].value, 33e9)
        compare(forest[3].value, 31e9)
        compare(forest[5].value, 0.4e9)
    }

    function test_openAndListRemainder_data() { return Looks.all() }
    function test_openAndListRemainder(data) {
        Appearance.preferredScheme = data.scheme
        Appearance.increasedContrast = data.increased
        const m = map()
        painted(m)
        // Inside the Documents bubble: its two items and its "N more".
        const rest = shape(m, "rest")
        compare(rest.depth, 1)
        compare(rest.name, "1,284 more")
        m.canvas.clickAt(rest.x, rest.y)
        compare(sample.opened, "1,284 more in Documents, from item 3")
        compare(sample.status, "Would list 1,284 more in Documents, from item 3")
        const docs = shape(m, "node", "Documents")
        m.canvas.clickAt(docs.x, docs.y - docs.radius + 2)
        compare(sample.trail.length, 1)
        compare(sample.trail[0].id, "Documents")
        sample.crumbTo("Documents")
        compare(sample.trail.length, 1)
        sample.crumbTo("")
        compare(sample.trail.length, 0)
    }

    function test_selectionSurvivesLevels() {
        const m = map()
        painted(m)
        const backup = shape(m, "node", "backup.dmg")
        m.canvas.clickAt(backup.x, backup.y)
        compare(sample.selected, "backup.dmg")
        const movies = shape(m, "node", "Movies")
        m.canvas.clickAt(movies.x, movies.y - movies.radius + 2)
        compare(sample.trail[0].id, "Movies")
        compare(sample.selected, "backup.dmg")
    }

    function test_wrapperFiltersAndSorts() {
        const level = bubbles.groups[0]
        compare(level.items.length, 3)
        compare(level.items[0].id, "b")
        compare(level.items[1].id, "c")
        compare(level.size, 19)
        compare(bubbles.accessibilityName, "Bubble map")
    }
}
