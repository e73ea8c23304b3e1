// The glass variants, a group, the glint, the reading and paper surfaces and
// the modal's card, once over the checker and once over the aurora.
import QtQuick
import QtQuick.Layouts
import Orvia

GlassStage {
    width: 1200
    height: 700

    component Gallery: ColumnLayout {
        spacing: 16
        GlassVariantPreview {}
        RowLayout {
            spacing: 24
            GlassGroupPreview {}
            ButtonShimmerPreview {}
            OrviaButton { text: "primary"; role: "primary" }
            GlassModalCardPreview {}
        }
        ReadingSurfacePreview {}
        ReadingPanePreview {}
        PaperSurfacePreview {}
    }

    Gallery { x: 40; y: 30 }
    Gallery { x: 640; y: 30 }
}
