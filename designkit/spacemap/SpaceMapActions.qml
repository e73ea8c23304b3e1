// A space map's named accessibility actions, as hidden accessible buttons
// (Qt Quick has no named actions): one per entry of the canvas's
// `accessibilityActions`, pressing it runs that action.
pragma ComponentBehavior: Bound
import QtQuick
import Orvia.spacemap

Item {
    id: actions

    required property SpaceMapCanvas canvas

    width: 1
    height: 1

    Repeater {
        model: actions.canvas.accessibilityActions
        Item {
            required property string modelData
            required property int index
            width: 1
            height: 1
            opacity: 0
            Accessible.role: Accessible.Button
            Accessible.name: modelData
            Accessible.onPressAction: actions.canvas.triggerAccessibilityAction(index)
        }
    }
}
