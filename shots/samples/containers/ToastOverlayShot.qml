// The presenter's demo with a warning showing, and the plain toast preview.
import QtQuick
import Orvia

WallpaperStage {
    width: 560
    height: 420

    ToastOverlayDemo {
        id: demo
        x: 20; y: 20
        width: 520
        height: 220
        Component.onCompleted: {
            demo.overlayItem.springResponse = 0.01
            demo.show(ToastKind.Info)
            demo.show(ToastKind.Success)
            demo.show(ToastKind.Warning)
        }
    }
    ToastPreview {
        x: 100; y: 300
    }
}
