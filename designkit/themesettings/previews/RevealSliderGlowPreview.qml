// A glow reveal slider held at 0.85 in indigo: dragging stores nothing.
import QtQuick
import Orvia.mobile
import Orvia.themesettings

GlassRevealSlider {
    width: 280
    height: 46
    mode: "glow"
    color: MobileGlass.systemColor("indigo", true)
    value: 0.85
}
