// Catalogue preview: the colourless clear-glass button.
import Orvia

ClearGlassButton {
    text: "Finish scan"
}
