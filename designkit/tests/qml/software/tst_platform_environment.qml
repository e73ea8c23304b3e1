// Environment values: nearest writer wins, readers follow reparenting, and
// defaults come from the appearance.
import QtQuick
import QtQuick.Window
import QtTest
import Orvia

TestCase {
    name: "PlatformEnvironment"

    Item {
        id: root
        Environment.instrumentStyle: true
        Item {
            id: plain                 // writes nothing, has no environment
            Item {
                id: reader
                property bool instrument: Environment.instrumentStyle
                property bool narrow: Environment.values.resultsNarrow
            }
        }
        Item {
            id: writer
            Environment.instrumentStyle: false
            Environment.overrides: ({ resultsNarrow: true, readingSurfaceStyle: "paper" })
            Item { id: inner; property bool instrument: Environment.instrumentStyle }
        }
    }

    Item {
        id: lonely
        property bool instrument: Environment.instrumentStyle
        property string scheme: Environment.colorScheme
        property string contrast: Environment.colorSchemeContrast
    }

    Window {
        id: window
        Environment.colorScheme: "dark"
        Item { id: inWindow; property string scheme: Environment.colorScheme }
    }

    Component {
        id: lateTree
        Item {
            property alias middle: middle
            property alias leaf: leaf
            Item {
                id: middle
                Item { id: leaf; property bool instrument: Environment.instrumentStyle }
            }
        }
    }

    function init() {
        Appearance.preferredScheme = ""
        Appearance.increasedContrast = false
        reader.parent = plain
        plain.parent = root
    }

    function test_nearestWriterWins() {
        compare(reader.instrument, true)
        compare(inner.instrument, false)
        compare(reader.narrow, false)
        compare(inner.Environment.resultsNarrow, true)
        compare(inner.Environment.value("readingSurfaceStyle"), "paper")
        compare(reader.Environment.value("readingSurfaceStyle"), undefined)
    }

    function test_reparentedReaderFollows() {
        reader.parent = writer
        compare(reader.instrument, false)
        compare(reader.narrow, true)
        reader.parent = plain
        compare(reader.instrument, true)
        compare(reader.narrow, false)
    }

    function test_reparentingAnItemInBetweenReaches() {
        // `plain` has no environment of its own: moving it must still move
        // what the reader two levels down inherits.
        plain.parent = writer
        compare(reader.instrument, false)
        plain.parent = root
        compare(reader.instrument, true)
    }

    function test_writesAndResetsPropagate() {
        root.Environment.instrumentStyle = false
        compare(reader.instrument, false)
        root.Environment.instrumentStyle = true
        compare(reader.instrument, true)
        writer.Environment.overrides = ({})
        compare(inner.Environment.resultsNarrow, false)
        compare(inner.instrument, false)     // the named write stays
        writer.Environment.instrumentStyle = undefined
        compare(inner.instrument, true)
        writer.Environment.overrides = ({ instrumentStyle: false, resultsNarrow: true, readingSurfaceStyle: "paper" })
        compare(inner.instrument, false)
        writer.Environment.instrumentStyle = true   // a named write beats the map
        compare(inner.instrument, true)
        writer.Environment.instrumentStyle = false
    }

    function test_defaultsWithoutWriters() {
        compare(lonely.instrument, false)
        compare(lonely.scheme, Appearance.colorScheme)
        Appearance.preferredScheme = "dark"
        compare(lonely.scheme, "dark")
        Appearance.preferredScheme = "light"
        compare(lonely.scheme, "light")
        compare(lonely.contrast, "standard")
        Appearance.increasedContrast = true
        compare(lonely.contrast, "increased")
    }

    function test_windowPassesToItsContent() {
        Appearance.preferredScheme = "light"
        compare(inWindow.scheme, "dark")
        window.Environment.colorScheme = undefined
        compare(inWindow.scheme, "light")
        window.Environment.colorScheme = "dark"
        compare(inWindow.scheme, "dark")
    }

    function test_writerMadeAfterItsReaders() {
        const tree = createTemporaryObject(lateTree, root)
        verify(tree)
        compare(tree.leaf.instrument, true)
        // The middle item gets its environment only now.
        tree.middle.Environment.instrumentStyle = false
        compare(tree.leaf.instrument, false)
    }
}
