// 250 folders of 400 files (100,000 leaves) on a space map, with one folder
// selected and the hover card over another.
import QtQuick
import Orvia

Rectangle {
    id: shot

    property string mapStyle: "bubbles"
    property bool staged: false

    color: InstrumentTokens.panelDeep

    SpaceMap {
        id: map
        anchors.fill: parent
        mapStyle: shot.mapStyle
        backdrop: InstrumentTokens.panel
        opensRemainder: true
        Component.onCompleted: {
            canvas.synchronousPaint = true
            SpaceMapSamples.showLargeTree(canvas, 1)
        }
    }

    Connections {
        target: map.canvas
        function onPainted() {
            if (shot.staged || map.width < 1000) return
            shot.staged = true
            // Select the second top-level piece, hover the fourth.
            const picked = []
            for (let i = 0; i < map.canvas.shapeCount && picked.length < 4; ++i) {
                const info = map.canvas.shapeInfo(i)
                if (info.kind === "node" && info.depth === 0) picked.push(info)
            }
            map.selectedID = picked[1].id
            const target = picked[3]
            map.canvas.hoverAt(target.circle ? target.x : target.x + 10, target.circle ? target.y : target.y + 30)
        }
    }
}
