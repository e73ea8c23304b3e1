import QtQuick
import QtTest
import Orvia.instruments
import Kelvaro.Preferences
import Kelvaro.Widgets

// The application's instrument pieces: the readout strip passes its four
// values to the kit's readout, and the neon logo is one accessibility
// element whose mark glow, word and word glow follow the accent.
Item {
    id: root
    width: 600
    height: 200

    Column {
        spacing: 12
        LCDStrip {
            id: strip
            label: "Files"
            value: "68,354"
            tint: InstrumentTokens.amber
            size: 18
        }
        NeonLogo {
            id: logo
        }
    }

    TestCase {
        name: "InstrumentLook"
        when: windowShown

        function cleanup() {
            ThemeStore.accent = ThemeStore.themes()[0].value
        }

        function test_stripPassesItsValuesThrough() {
            const readout = strip.children[0]
            compare(readout.label, "Files")
            compare(readout.value, "68,354")
            verify(Qt.colorEqual(readout.tint, InstrumentTokens.amber))
            compare(readout.size, 18)
            verify(strip.width > 0 && strip.height > 0)
            compare(strip.width, readout.implicitWidth)
            strip.value = "70,000"
            compare(readout.value, "70,000")
        }

        function test_logoIsOneElementNamedKelvaro() {
            compare(logo.Accessible.name, "kelvaro")
            for (let i = 0; i < logo.children.length; ++i)
                compare(logo.children[i].Accessible.ignored, true)
            compare(findChild(logo, "neonWord").text, "kelvaro")
            compare(findChild(logo, "neonMark").size, 22)
        }

        function test_logoFollowsTheAccent() {
            const word = findChild(logo, "neonWord")
            verify(Qt.colorEqual(word.color, ThemeStore.color(logo.dark)))
            const glows = [logo.children[0].children[0], logo.children[1].children[0]]
            ThemeStore.accent = ThemeStore.themes()[7].value
            const rose = ThemeStore.color(logo.dark)
            verify(Qt.colorEqual(word.color, rose))
            verify(Qt.colorEqual(glows[0].color, rose))
            verify(Qt.colorEqual(glows[1].color, rose))
            compare(glows[0].intensity, 0.8)
            compare(glows[1].intensity, 0.45)
        }
    }
}
