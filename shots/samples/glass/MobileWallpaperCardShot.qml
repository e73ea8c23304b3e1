// The phone wallpaper card at 340 wide over the aurora (the shots' library
// is empty: None and Photos only).
import QtQuick
import Orvia

Item {
    width: 380
    height: 460
    Environment.overrides: ({ materialBackdrop: backdrop })

    AnimatedGradient {
        id: ground
        anchors.fill: parent
        kind: OrviaBackdrop.Aurora
        animated: false
    }
    MaterialBackdrop {
        id: backdrop
        anchors.fill: parent
        source: ground
    }
    MobileWallpaperCard {
        x: 20; y: 20
        width: 340
    }
}
