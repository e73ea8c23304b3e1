// Catalogue preview: the colourless clear-glass button.
import Orvia.glass

ClearGlassButton {
    text: "Finish scan"
}
