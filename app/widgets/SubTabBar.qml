// A compact row of text tabs inside a screen: one selected (in the accent),
// each with an optional badge, some perhaps disabled. Answers clicks and,
// while focused, the arrows (wrapping, skipping disabled tabs), Home and End.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Orvia.platform
import Kelvaro.Preferences
import Kelvaro.Widgets

FocusScope {
    id: bar

    // The tabs, left to right: [{key, label, badge (optional), disabled (optional)}].
    property var tabs: []
    // The selected tab's key, owned by the caller (bind it back on `selected`).
    property var selection
    // Accessible name of the bar; not shown.
    property string label: ""

    // Emitted with the chosen key; the bar also sets `selection`.
    signal selected(var key)

    readonly property bool dark: bar.Environment.colorScheme === "dark"
    readonly property color accent: dark ? ThemeStore.darkColor : ThemeStore.lightColor

    function choose(key) {
        bar.selection = key
        bar.selected(key)
    }
    // Steps through the enabled tabs; false when there is none.
    function step(by) {
        const enabledTabs = bar.tabs.filter(t => !t.disabled)
        if (enabledTabs.length === 0)
            return false
        const n = enabledTabs.length
        const i = Math.max(0, enabledTabs.findIndex(t => t.key === bar.selection))
        bar.choose(enabledTabs[(i + by + n) % n].key)
        return true
    }
    function jump(toLast) {
        const enabledTabs = bar.tabs.filter(t => !t.disabled)
        if (enabledTabs.length === 0)
            return false
        bar.choose(enabledTabs[toLast ? enabledTabs.length - 1 : 0].key)
        return true
    }

    implicitWidth: row.implicitWidth + 8
    implicitHeight: row.implicitHeight + 8
    activeFocusOnTab: true
    Accessible.role: Accessible.PageTabList
    Accessible.name: label

    Keys.onLeftPressed: event => event.accepted = bar.step(-1)
    Keys.onRightPressed: event => event.accepted = bar.step(1)
    Keys.onPressed: event => {
        if (event.key === Qt.Key_Home)
            event.accepted = bar.jump(false)
        else if (event.key === Qt.Key_End)
            event.accepted = bar.jump(true)
    }

    // A tab's label and badge, on one baseline.
    component TabContent: Row {
        id: content
        property string text
        property string badge
        property color ink
        property bool selected
        spacing: 6
        Text {
            id: labelText
            text: content.text
            textFormat: Text.PlainText
            color: content.ink
            font.pixelSize: 13
            font.weight: content.selected ? Font.DemiBold : Font.Medium
            Behavior on color { ColorAnimation { duration: 120; easing.type: Easing.InOutQuad } }
        }
        Text {
            visible: content.badge !== ""
            anchors.baseline: labelText.baseline
            text: content.badge
            textFormat: Text.PlainText
            color: content.ink
            opacity: 0.75
            font.pixelSize: 11
            maximumLineCount: 1
            elide: Text.ElideRight
            width: Math.min(implicitWidth, 120)
        }
    }

    Rectangle {
        anchors.fill: parent
        radius: 10
        color: AppColors.subtleFill(bar.dark)
        border.width: 1
        border.color: AppColors.faded(bar.accent, 0.18)
    }

    Row {
        id: row
        x: 4
        y: 4
        spacing: 4
        Repeater {
            model: bar.tabs
            T.AbstractButton {
                id: tab
                required property var modelData
                readonly property bool isSelected: modelData.key === bar.selection
                readonly property color ink: isSelected ? bar.accent : AppColors.primary(bar.dark, 0.85)

                objectName: "tab-" + modelData.key
                enabled: !modelData.disabled
                opacity: enabled ? 1 : 0.4
                focusPolicy: Qt.NoFocus
                leftPadding: 12
                rightPadding: 12
                topPadding: 6
                bottomPadding: 6
                implicitWidth: implicitContentWidth + leftPadding + rightPadding
                implicitHeight: implicitContentHeight + topPadding + bottomPadding
                Accessible.role: Accessible.PageTab
                Accessible.name: modelData.label
                Accessible.selected: isSelected
                onClicked: bar.choose(modelData.key)

                contentItem: TabContent {
                    text: tab.modelData.label
                    badge: tab.modelData.badge ?? ""
                    ink: tab.ink
                    selected: tab.isSelected
                }
                background: Rectangle {
                    radius: 7
                    color: tab.isSelected ? AppColors.faded(bar.accent, 0.12) : "transparent"
                    border.width: 1
                    border.color: tab.isSelected ? AppColors.faded(bar.accent, 0.45) : "transparent"
                    Behavior on color { ColorAnimation { duration: 120; easing.type: Easing.InOutQuad } }
                    // The bar has the keyboard: the arrows move the selected tab.
                    FocusRing {
                        anchors.fill: parent
                        radius: 7
                        visible: tab.isSelected && bar.activeFocus
                    }
                }
            }
        }
    }
}
