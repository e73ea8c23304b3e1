import QtQuick
import QtTest
import Orvia

// A wallpaper image that is a GIF plays: its frames follow one another and
// wrap, in the filled layer the view shows.
Item {
    id: root
    width: 400
    height: 300

    WallpaperImage {
        id: wallpaper
        anchors.fill: parent
        fill: WallpaperFill.Fill
        path: decodeURIComponent(Qt.resolvedUrl("twoframes.gif").toString().replace("file://", ""))
    }

    TestCase {
        name: "WallpaperImage"
        when: windowShown

        function shownAnimation(item) {
            if (!item) return null
            if (item instanceof AnimatedImage && item.visible && item.source.toString() !== "") return item
            const children = item.children
            for (let i = 0; i < children.length; ++i) {
                const found = shownAnimation(children[i])
                if (found && found.parent.visible) return found
            }
            return null
        }

        function test_gifPlays() {
            const animation = shownAnimation(wallpaper)
            verify(animation)
            tryCompare(animation, "status", Image.Ready)
            compare(animation.frameCount, 2)
            verify(animation.playing)
            tryCompare(animation, "currentFrame", 1)
            tryCompare(animation, "currentFrame", 0)
        }
    }
}
