import QtQuick
import QtQuick.Window
import QtTest
import Orvia.platform
import Kelvaro.Widgets

// The window surface paints the window by the stored style and switches
// live; any value but 1 and 2 is glass.
Item {
    id: root

    Window {
        id: window
        width: 200
        height: 120
        visible: true
        WindowGlass {
            id: glass
            anchors.fill: parent
        }
    }

    TestCase {
        name: "WindowGlass"
        when: windowShown

        function test_styles() {
            const dark = glass.Environment.colorScheme === "dark"
            glass.style = 2
            compare(String(window.color), "#0a0f24")
            compare(String(glass.color), "#0a0f24")
            glass.style = 1
            compare(window.color, WindowSurface.fill(1, dark))
            verify(window.color.a === 1)
            glass.style = 0
            compare(window.color, WindowSurface.windowColor(0, dark))
            // Without a compositor the glass colour is drawn opaque.
            if (!WindowSurface.compositing)
                verify(glass.color.a === 1)
            glass.style = 7
            compare(glass.color, WindowSurface.fill(0, dark))
        }

        function test_styleList() {
            const styles = WindowSurface.styles()
            compare(styles.map(s => s.title), ["Glass", "Solid", "Instrument"])
            compare(styles.map(s => s.value), [0, 1, 2])
        }
    }
}
