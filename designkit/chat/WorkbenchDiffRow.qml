// One diff line: the change marker (pink to orange for added and deleted
// lines), the right-aligned number and the coloured runs on one line, on
// green for added and red for deleted lines.
pragma ComponentBehavior: Bound
import QtQuick
import Orvia.platform
import Orvia.theme
import Orvia.glass
import Orvia.containers
import Orvia.chat

Rectangle {
    id: line

    property workbenchDiffLine diffLine

    readonly property bool dark: line.Environment.colorScheme === "dark"
    // The inks of the ground the line sits on: the diff pane's well, dark in
    // both schemes, whose white inks it writes; named token colours take
    // their dark-scheme variants there too.
    readonly property glassWidgetStyle ink: Glass.resolve(line.Environment.glassWidgetStyle,
                                                          line.ForegroundStyle.primary,
                                                          line.ForegroundStyle.secondary)

    implicitHeight: Math.max(code.implicitHeight, number.implicitHeight) + 5
    color: !diffLine.changed ? "transparent"
                             : diffLine.added ? Glass.opacity(Containers.systemColor("green", dark), 0.16)
                                              : Glass.opacity(Containers.systemColor("red", dark), 0.18)

    Rectangle {
        objectName: "marker"
        x: 6
        y: 2.5
        width: 3
        height: line.height - 5
        radius: 2
        gradient: line.diffLine.changed ? markerGradient : null
        color: "transparent"
        Gradient {
            id: markerGradient
            GradientStop { position: 0; color: Containers.systemColor("pink", line.dark) }
            GradientStop { position: 1; color: Containers.systemColor("orange", line.dark) }
        }
    }
    Text {
        id: number
        objectName: "number"
        x: 6 + 3 + 7
        y: 2.5
        width: 26
        horizontalAlignment: Text.AlignRight
        text: line.diffLine.number
        textFormat: Text.PlainText
        font.family: "monospace"
        font.pixelSize: 11
        color: line.ink.secondaryLabel
    }
    Row {
        id: code
        objectName: "code"
        x: 6 + 3 + 7 + 26 + 10
        y: 2.5
        width: line.width - x - 6
        clip: true
        Repeater {
            model: line.diffLine.tokens
            delegate: Text {
                required property var modelData
                text: modelData.text
                textFormat: Text.PlainText
                font.family: "monospace"
                font.pixelSize: 12
                color: Chat.resolve(modelData.color, true, line.ink.label, line.ink.secondaryLabel,
                                    AppTheme.accent)
            }
        }
    }
}
