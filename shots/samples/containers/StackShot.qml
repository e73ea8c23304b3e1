// The stack demo as first shown, and customizing with feed hidden.
import QtQuick
import Orvia

WallpaperStage {
    width: 800
    height: 340

    CustomizableStackDemo {
        x: 20; y: 20
    }
    CustomizableStackDemo {
        id: editing
        x: 420; y: 20
        customizing: true
        Component.onCompleted: editing.stackItem.hidden = ["feed"]
    }
}
