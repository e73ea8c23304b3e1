// Catalogue preview: a live glass text field, empty at first, 280 wide.
import Orvia.glass

GlassTextField {
    width: 280
    placeholderText: "Role"
}
