// Catalogue preview: the display slider island, held at 0.7.
import Orvia.glass

GlassSliderIsland {
    fixedWidth: 320
    title: "Display"
    minIcon: "sun.min"
    maxIcon: "sun.max.fill"
    value: 0.7
    onValueChanged: value = 0.7
}
