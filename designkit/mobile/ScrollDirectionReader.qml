// A vertical scroll view that reports the direction the user scrolls in:
// `change(direction)` (GlassScrollDirection.Up or .Down) for every change of
// the content's offset (originY − contentY, from wheel, drag or flick) that
// moves more than `threshold` since the previous one. A steady scroll
// repeats its direction; compare with what you show before reacting.
//   ScrollDirectionReader { anchors.fill: parent
//       onChange: direction => page.compact = direction === GlassScrollDirection.Down
//       Column { Repeater { model: 24; ResultRow {} } } }
import QtQuick
import QtQuick.Controls
import Orvia.glass

Flickable {
    id: reader

    // Points; default 2. The comparison is strict.
    property alias threshold: meter.threshold
    // The offset of the last measurement (0 at rest, negative scrolled down).
    readonly property alias lastOffset: meter.last

    signal change(int direction)

    // The content: its first item, as tall as it says.
    readonly property Item content: contentItem.children.length > 0 ? contentItem.children[0] : null

    contentWidth: width
    contentHeight: content ? content.y + content.implicitHeight : 0
    boundsBehavior: Flickable.DragAndOvershootBounds
    ScrollBar.vertical: ScrollBar { }

    onContentYChanged: meter.measure(originY - contentY)
    onOriginYChanged: meter.measure(originY - contentY)

    ScrollDirectionMeter {
        id: meter
        onChange: direction => reader.change(direction)
    }
}
