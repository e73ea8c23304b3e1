// The backdrop of an OrviaBackdrop case, filling the space it is offered:
// the three gradients drifting (or still when `animated` is false), the
// sigil, the checker, or the photo scaled to cover (it may overflow; the
// container clips). Without a photo the photo case shows the ocean colours
// with a hint to provide one.
import QtQuick
import Orvia.platform
import Orvia.ambient

Item {
    id: backdrop

    // Default OrviaBackdrop.Aurora.
    property int kind: OrviaBackdrop.Aurora
    // The photo of the photo case; default none.
    property url photo
    // Default true.
    property bool animated: true

    readonly property bool isGradient: kind === OrviaBackdrop.Aurora || kind === OrviaBackdrop.Sunset
                                       || kind === OrviaBackdrop.Ocean

    AnimatedGradient {
        anchors.fill: parent
        visible: backdrop.isGradient
        kind: backdrop.kind
        animated: backdrop.animated && backdrop.isGradient
    }
    SigilBackdrop {
        anchors.fill: parent
        visible: backdrop.kind === OrviaBackdrop.Sigil
    }
    GridPattern {
        anchors.fill: parent
        visible: backdrop.kind === OrviaBackdrop.Grid
    }
    Image {
        anchors.centerIn: parent
        width: parent.width
        height: parent.height
        visible: backdrop.kind === OrviaBackdrop.Photo && backdrop.photo != ""
        source: visible ? backdrop.photo : ""
        fillMode: Image.PreserveAspectCrop
        clip: false
        asynchronous: true
    }
    Item {
        anchors.fill: parent
        visible: backdrop.kind === OrviaBackdrop.Photo && backdrop.photo == ""
        AnimatedGradient {
            anchors.fill: parent
            kind: OrviaBackdrop.Ocean
            animated: false
        }
        Text {
            anchors.centerIn: parent
            text: qsTr("Provide a photo for the Photo backdrop")
            font.pixelSize: TextStyles.caption
            color: Qt.rgba(1, 1, 1, 0.7)
        }
    }
}
