// A tint reveal slider held at 0.7 in teal: dragging stores nothing.
import QtQuick
import Orvia.mobile
import Orvia.themesettings

GlassRevealSlider {
    width: 280
    height: 46
    mode: "tint"
    color: MobileGlass.systemColor("teal", true)
    value: 0.7
}
