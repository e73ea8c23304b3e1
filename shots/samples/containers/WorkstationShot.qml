// The split preview, the column demo open and collapsed, and the island.
import QtQuick
import Orvia

WallpaperStage {
    width: 1120
    height: 460

    WorkstationSplitPreview {
        x: 20; y: 20
    }
    PanelIslandPreview {
        x: 600; y: 20
    }
    WorkstationColumnDemo {
        x: 20; y: 200
    }
    WorkstationColumnDemo {
        x: 580; y: 200
        collapsed: true
    }
}
