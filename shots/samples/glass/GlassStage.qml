// The ground glass shots are judged on: the checker on the left, the aurora
// on the right, blurred once for every material on it.
import QtQuick
import Orvia

Item {
    id: stage

    default property alias content: holder.data
    Environment.overrides: ({ materialBackdrop: backdrop })

    Item {
        id: ground
        anchors.fill: parent
        GridPattern {
            width: parent.width / 2
            height: parent.height
        }
        AnimatedGradient {
            x: parent.width / 2
            width: parent.width / 2
            height: parent.height
            kind: OrviaBackdrop.Aurora
            animated: false
        }
    }
    MaterialBackdrop {
        id: backdrop
        anchors.fill: parent
        source: ground
    }
    Item {
        id: holder
        anchors.fill: parent
    }
}
