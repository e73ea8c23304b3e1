// What flows down the item tree: the contrast default and its injection,
// the innermost widget-style writer, the control slab's dark content.
import QtQuick
import QtTest
import Orvia

TestCase {
    name: "GlassEnvironment"

    Item {
        id: alone
    }

    Item {
        id: injected
        GlassBoost.boost: 1.4
        Item {
            id: inside
            Item {
                id: nested
                GlassBoost.boost: 0.2
                Item { id: deep }
            }
        }
    }

    GlassSlab {
        id: slab
        Item {
            GlassWell {
                id: well
                Item { id: inWell }
            }
            Item { id: besideWell }
        }
    }

    Item {
        id: lightHost
        Environment.colorScheme: "light"
        ControlSlab {
            id: controlSlab
            Item { id: onControlSlab }
        }
        Item { id: besideControlSlab }
    }

    function init() {
        Appearance.preferredScheme = "light"
    }

    function cleanup() {
        Appearance.preferredScheme = ""
    }

    function test_defaultIsDarkAtPointThreeInALightWindow() {
        compare(alone.Environment.colorScheme, "light")
        const c = Glass.contrastOf(alone.Environment.glassContrast)
        compare(c.boost, 0.3)
        compare(c.scheme, "dark")
        compare(c.text.r, 1)
        fuzzyCompare(c.text.a, 0.85, 0.005)
    }

    function test_injectionClampsAndTakesTheSchemeWhereItSits() {
        const c = Glass.contrastOf(inside.Environment.glassContrast)
        compare(c.boost, 1)
        compare(c.scheme, "light")
        // Light column: text black at 0.94.
        compare(c.text.r, 0)
        fuzzyCompare(c.text.a, 0.94, 0.005)
        compare(Glass.contrastOf(deep.Environment.glassContrast).boost, 0.2)
        compare(Glass.contrastOf(inside.Environment.glassContrast).boost, 1)
    }

    Item {
        id: notANumber
        GlassBoost.boost: NaN
        Item { id: underNotANumber }
    }

    function test_boostThatIsNotANumberCountsAsZero() {
        compare(Glass.contrastOf(underNotANumber.Environment.glassContrast).boost, 0)
    }

    function test_boostFollowsTheSchemeWhereItSits() {
        Appearance.preferredScheme = "dark"
        compare(Glass.contrastOf(inside.Environment.glassContrast).scheme, "dark")
        Appearance.preferredScheme = "light"
        compare(Glass.contrastOf(inside.Environment.glassContrast).scheme, "light")
    }

    function test_innermostStyleWriterWins() {
        compare(Glass.styleOf(alone.Environment.glassWidgetStyle).mount, GlassMount.None)
        compare(Glass.styleOf(inWell.Environment.glassWidgetStyle).mount, GlassMount.Inset)
        compare(Glass.styleOf(besideWell.Environment.glassWidgetStyle).mount, GlassMount.Glass)
    }

    function test_controlSlabContentIsDark() {
        compare(onControlSlab.Environment.colorScheme, "dark")
        compare(besideControlSlab.Environment.colorScheme, "light")
        const style = Glass.styleOf(onControlSlab.Environment.glassWidgetStyle)
        compare(style.mount, GlassMount.Glass)
        // The dark on-glass label: white at 0.85.
        compare(style.label.r, 1)
        // Text there asks for the primary colour and gets a light one.
        verify(onControlSlab.ForegroundStyle.primary.r > 0.8)
    }
}
