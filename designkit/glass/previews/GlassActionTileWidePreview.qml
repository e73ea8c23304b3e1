// Catalogue preview: a wide tile in teal, 360 wide.
import Orvia.glass

GlassActionTile {
    width: 360
    kind: "wide"
    icon: "doc.text"
    title: "Make a quote"
    subtitle: "From scratch or from a job"
    accent: "#30B0C7"
}
