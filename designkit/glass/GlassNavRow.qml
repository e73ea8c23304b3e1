// A sidebar row for glass panels: a coloured icon square and a label, the
// selection fill (white at 0.14), else the hover fill (0.07). With
// `actionable` it is a button; without, it only shows hover.
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Orvia.platform
import Orvia.theme
import Orvia.glass

T.AbstractButton {
    id: control

    property color iconColor: "#0A84FF"
    property string title: ""
    // Default false.
    property bool selected: false
    // Default false: no action, the row takes no clicks.
    property bool actionable: false
    readonly property glassWidgetStyle style: Glass.resolve(control.Environment.glassWidgetStyle,
                                                            control.ForegroundStyle.primary,
                                                            control.ForegroundStyle.secondary)

    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    leftPadding: 8
    rightPadding: 8
    topPadding: 5
    bottomPadding: 5
    hoverEnabled: true
    enabled: true
    focusPolicy: actionable ? Qt.StrongFocus : Qt.NoFocus

    contentItem: RowLayout {
        spacing: 9
        Rectangle {
            Layout.preferredWidth: 22
            Layout.preferredHeight: 22
            radius: 6
            antialiasing: true
            gradient: Gradient {
                GradientStop { position: 0; color: Qt.lighter(control.iconColor, 1.15) }
                GradientStop { position: 1; color: control.iconColor }
            }
            SymbolImage {
                anchors.centerIn: parent
                name: control.icon.name
                size: 11
                color: "white"
            }
        }
        Text {
            Layout.fillWidth: true
            text: control.title
            textFormat: Text.PlainText
            font.pixelSize: TextStyles.callout
            color: control.style.label
            wrapMode: Text.Wrap
        }
    }

    background: Rectangle {
        radius: 8
        antialiasing: true
        color: control.selected ? Glass.opacity("white", 0.14)
                                : control.hovered ? Glass.opacity("white", 0.07) : "transparent"
        Behavior on color { ColorAnimation { duration: 120; easing.type: Easing.OutQuad } }
    }
}
