pragma ComponentBehavior: Bound
// A picker over a few options: segmented, or a pop-up menu in a narrow
// column (`compact`). It keeps no choice: `current` comes from the owner
// and a choice only emits `chosen`.
import QtQuick
import QtQuick.Controls.Basic as B
import Orvia.theme

Item {
    id: picker

    // [{title, value, symbol (optional)}] in display order.
    property var options: []
    property var current
    property bool compact: false
    // The widest a segmented picker grows; 0 for no limit.
    property real maximumWidth: 0

    readonly property int currentIndex: {
        for (let i = 0; i < options.length; ++i)
            if (options[i].value === current)
                return i
        return -1
    }

    signal chosen(var value)

    implicitWidth: compact ? menu.implicitWidth : segments.implicitWidth
    implicitHeight: compact ? menu.implicitHeight : segments.implicitHeight

    SegmentedControl {
        id: segments
        visible: !picker.compact
        segmentWidth: picker.width > 0 && picker.options.length > 0
                      ? (picker.maximumWidth > 0 ? Math.min(picker.width, picker.maximumWidth) : picker.width)
                        / picker.options.length
                      : 0
        options: picker.options.map(o => ({ value: o.value, text: o.title }))
        current: picker.current
        onActivated: value => picker.chosen(value)
    }
    B.ComboBox {
        id: menu
        objectName: "menu"
        visible: picker.compact
        width: picker.width
        model: picker.options.map(o => o.title)
        currentIndex: picker.currentIndex
        onActivated: index => picker.chosen(picker.options[index].value)
    }
}
