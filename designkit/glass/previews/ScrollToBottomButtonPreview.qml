// Catalogue preview: the jump-to-bottom button at 40 points.
import Orvia.glass

ScrollToBottomButton {
    size: 40
}
