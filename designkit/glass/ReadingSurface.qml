// A calm plate under long text (readingSurface). Style from the environment
// (`Environment.readingSurfaceStyle`: "slab", the default, or "pane"): the
// slab is a recessed dark well in the dark scheme and milk glass in the
// light one; the pane a near-opaque page of the scheme's colour with a
// shadow, fully opaque with reduce transparency.
import QtQuick
import Orvia.platform
import Orvia.glass

SurfaceFrame {
    id: reading

    // Default 18.
    property real cornerRadius: 18
    readonly property bool dark: reading.Environment.colorScheme === "dark"
    readonly property bool pane: reading.Environment.readingSurfaceStyle === "pane"
    readonly property real paneOpacity: Appearance.reduceTransparency ? 1 : dark ? 0.86 : 0.9

    background: Item {
        SoftShape {
            anchors.fill: parent
            anchors.topMargin: 4
            anchors.bottomMargin: -4
            visible: reading.pane
            radius: reading.cornerRadius
            color: Glass.opacity("black", reading.dark ? 0.35 : 0.12)
        }
        GlassShape {
            anchors.fill: parent
            radius: reading.cornerRadius
            fill: reading.pane
                  ? Qt.rgba(reading.dark ? 0.07 : 0.985, reading.dark ? 0.07 : 0.985,
                            reading.dark ? 0.07 : 0.985, reading.paneOpacity)
                  : reading.dark ? Glass.opacity("black", 0.22) : Glass.opacity("white", 0.55)
            rimTop: reading.pane ? (reading.dark ? Glass.opacity("white", 0.14) : Glass.opacity("black", 0.08))
                                 : reading.dark ? Glass.opacity("white", 0.1) : Glass.opacity("white", 0.8)
            rimBottom: reading.pane || reading.dark ? rimTop : Glass.opacity("white", 0.2)
        }
    }
}
