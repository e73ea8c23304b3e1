// The page behind paper cards (paperCanvas): a breath off white in the light
// scheme, nothing in the dark one.
import QtQuick
import Orvia.platform

SurfaceFrame {
    id: canvas

    background: Rectangle {
        color: canvas.Environment.colorScheme === "dark" ? "transparent" : Qt.rgba(0.953, 0.957, 0.965, 1)
    }
}
