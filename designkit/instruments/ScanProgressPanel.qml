// The body of a progress card for a long scan: the phase as a title, a
// detail line, an LED counter, a segment meter that fills with the known
// fraction or sweeps until a total is counted, and a bottom line with the
// path being read or, when the scan is stuck, a stall note. Children (such
// as a Cancel button) become the accessory beside the title. No card
// background of its own.
import QtQuick
import Orvia.platform
import Orvia.theme
import Orvia.instruments

Item {
    id: panel

    // The phase headline. Default empty.
    property string title: ""
    // The line under the title; empty keeps the line's height. Default empty.
    property string detail: ""
    // The LED counter's label. Default "Files".
    property string counterLabel: "Files"
    // The counter's value, already formatted ("68,354"). Default "0".
    property string counterValue: "0"
    // Colour of the counter and the meter. Default the instrument green.
    property color tint: InstrumentTokens.green
    // Completed fraction 0...1; undefined (the default) sweeps.
    property var fraction: undefined
    // The path being read, drawn as plain text; undefined (the default) shows
    // none.
    property var path: undefined
    // A note shown instead of the path when the scan is stuck; undefined
    // (the default) shows none, an empty text an empty line.
    property var stallNote: undefined
    // The stall note in orange instead of the secondary colour. Default false.
    property bool stallIsWarning: false
    // The accessory: children of the panel land here.
    default property alias accessory: accessoryHolder.data

    readonly property bool dark: Environment.colorScheme === "dark"
    readonly property bool showsStall: stallNote !== undefined && stallNote !== null
    readonly property bool showsPath: !showsStall && path !== undefined && path !== null

    implicitWidth: 360
    implicitHeight: column.implicitHeight

    Column {
        id: column
        width: parent.width
        spacing: 12

        Row {
            width: parent.width
            spacing: accessoryHolder.width > 0 ? 16 : 0

            Column {
                width: parent.width - accessoryHolder.width - parent.spacing
                spacing: 4
                Accessible.role: Accessible.StaticText
                Accessible.name: panel.title + ", " + panel.detail

                Text {
                    id: titleText
                    width: parent.width
                    text: panel.title
                    font: InstrumentTokens.wideFace(18)
                    color: ForegroundStyle.primary
                    elide: Text.ElideRight
                    Accessible.ignored: true
                    Behavior on text {
                        enabled: !Appearance.reduceMotion
                        SequentialAnimation {
                            NumberAnimation {
                                target: titleText; property: "opacity"; to: 0; duration: 120
                                easing.type: Easing.BezierSpline; easing.bezierCurve: Motion.easeInOut
                            }
                            PropertyAction {}
                            NumberAnimation {
                                target: titleText; property: "opacity"; to: 1; duration: 120
                                easing.type: Easing.BezierSpline; easing.bezierCurve: Motion.easeInOut
                            }
                        }
                    }
                }
                // Whole: the counters wrap rather than lose their last clause.
                Text {
                    objectName: "scanProgress.detail"
                    width: parent.width
                    text: panel.detail.length > 0 ? panel.detail : " "
                    font.family: "monospace"
                    font.pixelSize: 12
                    color: ForegroundStyle.secondary
                    wrapMode: Text.Wrap
                    Accessible.ignored: true
                }
            }

            Item {
                id: accessoryHolder
                width: childrenRect.width
                height: childrenRect.height
            }
        }

        InstrumentReadout {
            label: panel.counterLabel
            value: panel.counterValue
            tint: panel.tint
            size: 16
        }

        SegmentSweepMeter {
            width: parent.width
            height: 16
            fraction: panel.fraction
            segments: 32
            color: panel.tint
        }

        Text {
            width: parent.width
            visible: panel.showsStall
            text: panel.showsStall ? String(panel.stallNote) : ""
            textFormat: Text.PlainText
            font.pointSize: TextStyles.qtPointSize(11.5)
            wrapMode: Text.Wrap
            color: panel.stallIsWarning ? InstrumentTokens.named("orange", panel.dark) : ForegroundStyle.secondary
        }

        Text {
            width: parent.width
            visible: panel.showsPath
            text: panel.showsPath ? String(panel.path) : ""
            textFormat: Text.PlainText
            font.family: "monospace"
            font.pixelSize: 11
            elide: Text.ElideMiddle
            color: ForegroundStyle.secondary
        }
    }
}
