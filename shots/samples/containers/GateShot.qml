// The welcome gate preview at its catalogue size.
import QtQuick
import Orvia

WallpaperStage {
    width: 380
    height: 480

    WelcomeGatePreview {
        x: 20; y: 20
    }
}
