// A folder of images cycled on the kit clock with a long crossfade; the
// rotation runs while the slideshow is shown and restarts when the folder,
// interval or shuffle change.
import QtQuick
import Orvia.theme
import Orvia.wallpaper

Item {
    id: slideshow

    property string folder: ""
    // Default WallpaperFill.Fill.
    property int fill: WallpaperFill.Fill
    // Seconds between slides (at least 5 are waited); default 900.
    property real interval: 900
    // Default true.
    property bool shuffle: true
    // Crossfade in seconds; default 2.5.
    property real fade: 2.5
    readonly property string current: slides.current

    SlideshowRotation {
        id: slides
        folder: slideshow.folder
        interval: slideshow.interval
        shuffle: slideshow.shuffle
        active: slideshow.visible
        onSlideChanged: slideshow.show(slides.current, slides.animated)
    }

    property bool aInFront: false

    function show(path: string, animated: bool) {
        const incoming = aInFront ? slideB : slideA
        const outgoing = aInFront ? slideA : slideB
        if (outgoing.shown && outgoing.path === path) return
        incoming.opacityAnimated = animated
        outgoing.opacityAnimated = animated
        incoming.path = path
        incoming.shown = path !== ""
        outgoing.shown = false
        aInFront = !aInFront
    }

    component Slide: WallpaperImage {
        id: slide
        property bool shown: false
        property bool opacityAnimated: false
        property real fadeSeconds: 2.5
        anchors.fill: parent
        opacity: slide.shown ? 1 : 0
        visible: opacity > 0
        Behavior on opacity {
            enabled: slide.opacityAnimated
            NumberAnimation { duration: slide.fadeSeconds * 1000; easing.type: Easing.InOutQuad }
        }
        onOpacityChanged: if (opacity === 0 && !slide.shown) slide.path = ""
    }

    Slide { id: slideA; z: slideshow.aInFront ? 1 : 0; fill: slideshow.fill; fadeSeconds: slideshow.fade }
    Slide { id: slideB; z: slideshow.aInFront ? 0 : 1; fill: slideshow.fill; fadeSeconds: slideshow.fade }
}
