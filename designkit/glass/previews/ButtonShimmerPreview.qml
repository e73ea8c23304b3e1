// Catalogue preview: a send symbol in the accent with the moving glint over
// it, cut to a capsule, on a plate (the accent is lost on the blue stage).
import QtQuick
import Orvia.platform
import Orvia.theme
import Orvia.theme.previews
import Orvia.glass

PreviewPlate {
    SymbolImage {
        objectName: "shimmerSymbol"
        name: "arrow.up.circle.fill"
        size: 40
        color: AppTheme.accent
        width: 40
        height: 40

        ButtonShimmer {
            anchors.fill: parent
            period: 3.2
            radius: 999
        }
    }
}
