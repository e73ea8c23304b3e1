// A segmented switch: one checkable button per option in a ButtonGroup, the
// chosen one raised. Left and Right (Up and Down too) move the choice while
// the control has focus. The control keeps no choice of its own: `current`
// comes from the caller, and a choice only emits `activated`, which the
// caller answers by storing the value it binds `current` to.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Orvia.platform
import Orvia.theme

FocusScope {
    id: control

    // The options in display order: objects { value, text, symbol, help }.
    // `text` or `symbol` (a symbol name) is shown; `help` is the hover help
    // and, for a symbol-only segment, its accessible name. Default none.
    property var options: []
    // The value of the chosen option; undefined chooses nothing.
    property var current
    // Width of one segment; 0 (the default) lets each take its text's width.
    property real segmentWidth: 0
    // The accessible name of the whole switch (the hidden picker title).
    property string title: ""
    // Hover help of the whole switch, shown when a segment has none.
    property string help: ""

    // A segment was chosen by click or key, with its option's value. Also
    // when it is the current one.
    signal activated(var value)

    readonly property int currentIndex: indexOf(current)
    readonly property bool dark: Environment.colorScheme === "dark"
    readonly property bool increased: Environment.colorSchemeContrast === "increased"

    function indexOf(value) {
        for (let i = 0; i < options.length; ++i)
            if (options[i].value === value) return i
        return -1
    }
    function choose(index) {
        if (index < 0 || index >= options.length) return
        activated(options[index].value)
    }
    function step(delta) {
        if (options.length === 0) return
        const from = currentIndex < 0 ? (delta > 0 ? -1 : options.length) : currentIndex
        const to = Math.max(0, Math.min(options.length - 1, from + delta))
        if (to !== currentIndex) choose(to)
    }

    implicitWidth: segmentWidth > 0 ? segmentWidth * options.length : row.implicitWidth + 4
    implicitHeight: 24
    activeFocusOnTab: true
    Accessible.role: Accessible.PageTabList
    Accessible.name: title

    Keys.onLeftPressed: step(-1)
    Keys.onUpPressed: step(-1)
    Keys.onRightPressed: step(1)
    Keys.onDownPressed: step(1)

    Rectangle {
        anchors.fill: parent
        radius: 6
        color: control.dark ? Qt.rgba(1, 1, 1, 0.08) : Qt.rgba(0, 0, 0, 0.06)
        border.width: control.increased || control.activeFocus ? 1 : 0
        border.color: control.activeFocus ? Qt.rgba(0.2, 0.5, 1, 0.9)
                                          : (control.dark ? Qt.rgba(1, 1, 1, 0.5) : Qt.rgba(0, 0, 0, 0.5))
    }

    ButtonGroup { id: group; exclusive: true }

    Row {
        id: row
        x: 2
        y: 2
        height: parent.height - 4
        Repeater {
            model: control.options
            AbstractButton {
                id: segment
                required property var modelData
                required property int index
                readonly property string symbol: modelData.symbol ?? ""
                readonly property string helpText: modelData.help ?? ""

                ButtonGroup.group: group
                checkable: true
                checked: index === control.currentIndex
                focusPolicy: Qt.NoFocus
                height: row.height
                width: control.segmentWidth > 0 ? Math.max(0, (control.width - 4) / control.options.length)
                                                : implicitWidth
                implicitWidth: (symbol.length > 0 ? 16 : metrics.advanceWidth) + 16
                text: modelData.text ?? ""
                hoverEnabled: true
                Accessible.role: Accessible.PageTab
                Accessible.name: text.length > 0 ? text : helpText
                Accessible.checkable: true
                Accessible.checked: checked
                ToolTip.visible: hovered && (helpText.length > 0 || control.help.length > 0)
                ToolTip.text: helpText.length > 0 ? helpText : control.help
                ToolTip.delay: 600
                onClicked: {
                    control.forceActiveFocus()
                    control.choose(index)
                }

                background: Rectangle {
                    radius: 5
                    visible: segment.checked
                    color: control.dark ? Qt.rgba(1, 1, 1, 0.24) : "white"
                    border.width: control.increased ? 1 : 0
                    border.color: control.dark ? Qt.rgba(1, 1, 1, 0.7) : Qt.rgba(0, 0, 0, 0.6)
                }
                TextMetrics {
                    id: metrics
                    font.pixelSize: 12
                    font.weight: Font.DemiBold
                    text: segment.text
                }

                contentItem: Item {
                    Text {
                        anchors.centerIn: parent
                        visible: segment.symbol.length === 0
                        text: segment.text
                        font.pixelSize: 12
                        font.weight: segment.checked ? Font.DemiBold : Font.Normal
                        color: ForegroundStyle.primary
                    }
                    SymbolImage {
                        anchors.centerIn: parent
                        visible: segment.symbol.length > 0
                        name: segment.symbol
                        size: 14
                        color: ForegroundStyle.primary
                    }
                }
            }
        }
    }
}
