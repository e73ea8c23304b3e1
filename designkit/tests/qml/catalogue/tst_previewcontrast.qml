import QtQuick
import QtTest
import Orvia

// Previews whose texts once vanished into what lies under them, on the
// catalogue's preview stage in both schemes: every text checked reaches a
// contrast of 3:1 against its ground (its alpha laid over that ground).
Item {
    id: root
    width: 900
    height: 600

    PreviewFrame {
        id: frame
        width: 860
        height: 560
    }

    TestCase {
        name: "PreviewContrast"
        when: windowShown

        function findAll(item, keep, out) {
            if (!item) return out
            if (keep(item)) out.push(item)
            const children = item.children
            for (let i = 0; i < children.length; ++i) findAll(children[i], keep, out)
            return out
        }
        function isText(item) {
            return item.visible && typeof item.text === "string" && item.text !== ""
                   && item.font !== undefined && item.color !== undefined && item.contentWidth !== undefined
        }
        function luminance(c) {
            const lin = v => v <= 0.03928 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4)
            return 0.2126 * lin(c.r) + 0.7152 * lin(c.g) + 0.0722 * lin(c.b)
        }
        function contrast(ink, ground) {
            const a = ink.a
            const laid = Qt.rgba(a * ink.r + (1 - a) * ground.r, a * ink.g + (1 - a) * ground.g,
                                 a * ink.b + (1 - a) * ground.b, 1)
            const l1 = luminance(laid), l2 = luminance(ground)
            return (Math.max(l1, l2) + 0.05) / (Math.min(l1, l2) + 0.05)
        }

        function test_textsReadable_data() {
            const rows = []
            // Ground: the preview's own plate, or the light stage under a
            // see-through preview.
            const cases = [
                { name: "buttons", url: "qrc:/qt/qml/Orvia/glass/OrviaButtonPreview.qml",
                  texts: ["tinted", "bordered", "plain"], ground: "plate" },
                { name: "glass actions", url: "qrc:/qt/qml/Orvia/glass/GlassActionStylePreview.qml",
                  texts: ["Cancel"], ground: "plate" },
                { name: "model picker", url: "qrc:/qt/qml/Orvia/media/ModelPickerPreview.qml",
                  names: ["sectionHeader", "modelPicker.done"], ground: "plate" },
                { name: "capacity", url: "qrc:/qt/qml/Orvia/instruments/CapacityReadoutsPreview.qml",
                  all: true, ground: "plate" },
                { name: "scan progress", url: "qrc:/qt/qml/Orvia/instruments/ScanProgressPanelPreview.qml",
                  all: true, ground: "plate" },
                { name: "glass surfaces", url: "qrc:/qt/qml/Orvia/glass/GlassSurfacesPreview.qml",
                  texts: ["Floater \u2014 a pane ON the slab"], ground: "stage", schemes: [false] },
                { name: "concentric floater", url: "qrc:/qt/qml/Orvia/glass/ConcentricFloaterPreview.qml",
                  texts: ["Concentric floater"], ground: "stage", schemes: [false] },
                { name: "table", url: "qrc:/qt/qml/Orvia/tables/ThemedTableDemo.qml",
                  names: ["header-0", "header-1", "header-2"], ground: "stage", schemes: [false] },
            ]
            for (const c of cases)
                for (const dark of (c.schemes || [false, true]))
                    rows.push(Object.assign({ tag: c.name + (dark ? " dark" : " light"), dark: dark }, c))
            return rows
        }

        function test_textsReadable(data) {
            frame.dark = data.dark
            frame.source = data.url
            tryVerify(() => frame.preview !== null)
            waitForRendering(frame)
            const preview = frame.preview
            const ground = data.ground === "plate" ? preview.color : Qt.color("#E6E6EB")
            const texts = findAll(preview, item => isText(item) && (data.all
                                  || (data.texts !== undefined && data.texts.includes(item.text))
                                  || (data.names !== undefined && data.names.includes(item.objectName))), [])
            verify(texts.length >= (data.all ? 1 : data.texts ? data.texts.length : data.names.length),
                   "found " + texts.length)
            for (const t of texts) {
                const ratio = contrast(t.color, ground)
                verify(ratio >= 3, "\"" + t.text + "\" " + t.color + " on " + ground + ": " + ratio.toFixed(2))
            }
            frame.source = ""
        }
    }
}
