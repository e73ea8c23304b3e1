import QtQuick
import QtTest
import Orvia

// Previews whose texts once vanished into what lies under them, on the
// catalogue's preview stage in both schemes: every text checked reaches a
// contrast of 3:1 (or the row's minimum) against its ground (its alpha laid
// over that ground).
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
                { name: "buttons", url: "qrc:/qt/qml/Orvia/glass/previews/OrviaButtonPreview.qml",
                  texts: ["tinted", "bordered", "plain"], ground: "plate" },
                { name: "glass actions", url: "qrc:/qt/qml/Orvia/glass/previews/GlassActionStylePreview.qml",
                  texts: ["Cancel"], ground: "plate" },
                { name: "model picker", url: "qrc:/qt/qml/Orvia/media/previews/ModelPickerPreview.qml",
                  names: ["sectionHeader", "modelPicker.done"], ground: "plate" },
                { name: "capacity", url: "qrc:/qt/qml/Orvia/instruments/previews/CapacityReadoutsPreview.qml",
                  all: true, ground: "plate" },
                { name: "scan progress", url: "qrc:/qt/qml/Orvia/instruments/previews/ScanProgressPanelPreview.qml",
                  all: true, ground: "plate" },
                { name: "glass surfaces", url: "qrc:/qt/qml/Orvia/glass/previews/GlassSurfacesPreview.qml",
                  texts: ["Floater \u2014 a pane ON the slab"], ground: "stage", schemes: [false] },
                { name: "concentric floater", url: "qrc:/qt/qml/Orvia/glass/previews/ConcentricFloaterPreview.qml",
                  texts: ["Concentric floater"], ground: "stage", schemes: [false] },
                { name: "table", url: "qrc:/qt/qml/Orvia/tables/previews/ThemedTableDemo.qml",
                  names: ["header-0", "header-1", "header-2"], ground: "stage", schemes: [false] },
                { name: "circle tile captions", url: "qrc:/qt/qml/Orvia/glass/previews/GlassCircleTilePreview.qml",
                  names: ["circleTileCaption"], count: 2, minimum: 4.5, ground: "stage", schemes: [false] },
                // On glass: against the glass as it came out over the
                // stage in the catalogue (its lightest, under the titles).
                { name: "scroll to bottom chevron", url: "qrc:/qt/qml/Orvia/glass/previews/ScrollToBottomButtonPreview.qml",
                  names: ["scrollToBottom.chevron"], count: 1, ground: "glass", schemes: [false] },
                { name: "action row titles", url: "qrc:/qt/qml/Orvia/mobile/previews/GlassActionRowPreview.qml",
                  texts: ["Call", "Website"], minimum: 4.5, ground: "glass" },
                { name: "quick action subtitle", url: "qrc:/qt/qml/Orvia/mobile/previews/GlassQuickActionPreview.qml",
                  names: ["subtitle"], count: 1, minimum: 4.5, ground: "glass" },
                { name: "modal card title", url: "qrc:/qt/qml/Orvia/glass/previews/GlassModalCardPreview.qml",
                  names: ["modalCardTitle"], count: 1, minimum: 4.5, ground: { light: "#6D6D6E", dark: "#121E33" } },
                { name: "instrument card value", url: "qrc:/qt/qml/Orvia/instruments/previews/InstrumentCardPreview.qml",
                  names: ["instrumentCardValue"], count: 1, minimum: 4.5, ground: { light: "#F8EAED", dark: "#433B85" } },
                { name: "toast demo buttons", url: "qrc:/qt/qml/Orvia/containers/previews/ToastOverlayDemo.qml",
                  texts: ["Info", "Success", "Warning", "Error"], ground: { light: "#F5F5F7", dark: "#1E1E1E" } },
                // Tertiary small print, raised by readable text in light.
                { name: "category share counts", url: "qrc:/qt/qml/Orvia/instruments/previews/CategorySharePreview.qml",
                  texts: ["1,373 files", "626 files", "76 files"], ground: "stage", schemes: [false] },
                { name: "ranked row ranks and paths", url: "qrc:/qt/qml/Orvia/instruments/previews/RankedRowPreview.qml",
                  texts: ["2", "3", "~/Movies", "~/Documents"], ground: "stage", schemes: [false] },
                // The phone's map is dark in both schemes.
                { name: "browse screen rows", url: "qrc:/qt/qml/Orvia/mobile/previews/BrowseScreenPreview.qml",
                  texts: ["Result 1", "Result 2"], minimum: 4.5, ground: { light: "#264F52", dark: "#264F52" } },
                { name: "browse screen row details", url: "qrc:/qt/qml/Orvia/mobile/previews/BrowseScreenPreview.qml",
                  texts: ["Two-line supporting text for the row"], count: 2, ground: { light: "#264F52", dark: "#264F52" } },
                { name: "place card actions and values", url: "qrc:/qt/qml/Orvia/chat/previews/PlaceCardSheetPreview.qml",
                  texts: ["Call", "Website"], names: ["statValue"], count: 5, minimum: 4.5, ground: "glass" },
                // On a plate of the window colour: accent fills, glyphs and
                // secondary texts that vanished into the blue stage in dark
                // (the token squares measured 1.06:1 there, the shimmer's
                // symbol 1.1:1, the text sizes' captions 1.5:1); secondary
                // texts keep the platform's level (3.9:1 on the light
                // plate). Shapes are checked against `shapeMinimum`.
                { name: "design tokens", url: "qrc:/qt/qml/Orvia/glass/previews/DesignTokensPreview.qml",
                  all: true, minimum: 4.5, shapes: ["token"], shapeCount: 6, shapeMinimum: 2, ground: "plate" },
                { name: "theme scale", url: "qrc:/qt/qml/Orvia/glass/previews/ThemeScalePreview.qml",
                  all: true, minimum: 4.5, shapes: ["step"], shapeCount: 6, shapeMinimum: 2, ground: "plate" },
                { name: "shimmer symbol", url: "qrc:/qt/qml/Orvia/glass/previews/ButtonShimmerPreview.qml",
                  shapes: ["shimmerSymbol"], shapeCount: 1, shapeMinimum: 3, ground: "plate" },
                { name: "status row", url: "qrc:/qt/qml/Orvia/glass/previews/GlassStatusRowPreview.qml",
                  texts: ["Wi-Fi", "TPLINK"], ground: "plate" },
                { name: "text sizes", url: "qrc:/qt/qml/Orvia/theme/previews/TextSizePreview.qml",
                  all: true, ground: "plate" },
                { name: "palette roles", url: "qrc:/qt/qml/Orvia/theme/previews/ThemePaletteSwatches.qml",
                  all: true, ground: "plate" },
                // The stat strip inside its pane of glass (bare on the
                // stage, "Open" read at 2.3:1).
                // Shell cards as under a phone shell's root, a near-opaque
                // page (as a well over the stage, "All" read at 2.9:1).
                { name: "shell card", url: "qrc:/qt/qml/Orvia/mobile/previews/ShellCardPreview.qml",
                  texts: ["Work", "Restyle the phone app"], minimum: 4.5,
                  ground: { light: "#F6F6F6", dark: "#151D28" } },
                { name: "shell card secondary", url: "qrc:/qt/qml/Orvia/mobile/previews/ShellCardPreview.qml",
                  texts: ["12 open", "All"], ground: { light: "#F6F6F6", dark: "#151D28" } },
                { name: "stat strip labels", url: "qrc:/qt/qml/Orvia/mobile/previews/GlassStatStripPreview.qml",
                  texts: ["Hours", "Ratings", "Distance"], ground: "glass" },
                { name: "stat strip values", url: "qrc:/qt/qml/Orvia/mobile/previews/GlassStatStripPreview.qml",
                  names: ["statValue"], count: 3, minimum: 4.5, ground: "glass" },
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
            // A ground may be given per scheme, as measured in the catalogue.
            const ground = typeof data.ground === "object" ? Qt.color(data.dark ? data.ground.dark : data.ground.light)
                         : data.ground === "plate" ? preview.color
                         : data.ground === "glass" ? Qt.color(data.dark ? "#4C4F7B" : "#EFEFF0")
                         : Qt.color("#E6E6EB")
            const minimum = data.minimum ?? 3
            const texts = findAll(preview, item => isText(item) && (data.all
                                  || (data.texts !== undefined && data.texts.includes(item.text))
                                  || (data.names !== undefined && data.names.includes(item.objectName))), [])
            const wanted = data.all ? 1 : data.count ?? (data.texts ? data.texts.length
                                                              : data.names ? data.names.length : 0)
            verify(texts.length >= wanted, "found " + texts.length)
            for (const t of texts) {
                const ratio = contrast(t.color, ground)
                verify(ratio >= minimum, "\"" + t.text + "\" " + t.color + " on " + ground + ": " + ratio.toFixed(2))
            }
            const shapes = findAll(preview, item => item.visible && data.shapes !== undefined
                                   && data.shapes.includes(item.objectName), [])
            compare(shapes.length, data.shapeCount ?? 0)
            for (const shape of shapes) {
                const ratio = contrast(shape.color, ground)
                verify(ratio >= data.shapeMinimum, shape.objectName + " " + shape.color + " on " + ground + ": "
                       + ratio.toFixed(2))
            }
            frame.source = ""
        }

        // A plain control in a preview takes the preview's scheme, not the
        // window's (the window here stays in its default light palette): its
        // label is light ink in dark and dark ink in light, and its track and
        // knob are drawn from a dark palette in dark and a light one in light.
        function test_plainControlsFollowThePreview_data() {
            const rows = []
            const cases = [
                { name: "customize switch", text: "Customize",
                  url: "qrc:/qt/qml/Orvia/containers/previews/CustomizableStackDemo.qml" },
                { name: "show older switch", control: "modelPicker.showOlder",
                  url: "qrc:/qt/qml/Orvia/media/previews/ModelPickerPreview.qml" },
            ]
            for (const c of cases)
                for (const dark of [false, true])
                    rows.push(Object.assign({ tag: c.name + (dark ? " dark" : " light"), dark: dark }, c))
            return rows
        }
        function test_plainControlsFollowThePreview(data) {
            frame.dark = data.dark
            frame.source = data.url
            tryVerify(() => frame.preview !== null)
            if (data.text !== undefined) {
                const labels = findAll(frame.preview, item => isText(item) && item.text === data.text, [])
                compare(labels.length, 1)
                const ink = luminance(labels[0].color)
                verify(data.dark ? ink > 0.5 : ink < 0.2, "\"" + data.text + "\" " + labels[0].color)
            } else {
                const controls = findAll(frame.preview, item => item.objectName === data.control, [])
                compare(controls.length, 1)
                const c = controls[0]
                verify(data.dark ? luminance(c.palette.text) > 0.5 : luminance(c.palette.text) < 0.2,
                       "text " + c.palette.text)
                verify(data.dark ? luminance(c.palette.window) < 0.1 : luminance(c.palette.window) > 0.5,
                       "window " + c.palette.window)
            }
            frame.source = ""
        }
    }
}
