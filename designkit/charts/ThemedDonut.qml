// A whole split into parts: a ring of arcs proportional to the slices, an
// optional centre text and a legend with each slice's share. Hovering an
// arc or a legend row isolates that slice and shows it in the centre.
pragma ComponentBehavior: Bound
import QtQuick
import Orvia.platform
import Orvia.theme
import Orvia.glass
import Orvia.charts

Row {
    id: donut

    // The slices, in order: { id, label, value, color } maps
    // (`Charts.item(label, value)`). Default none.
    property var slices: []
    // Thickness of the ring; default 20.
    property real lineWidth: 20
    // Main centre text (e.g. a total); default "" (none).
    property string centerText: ""
    // Caption under the centre text, also the accessibility label; default "".
    property string centerSubtext: ""
    // Font of the centre text and of a hovered value; default title 3 semibold.
    property font centerTextFont: Qt.font({ pixelSize: TextStyles.title3, weight: Font.DemiBold })
    // Legend beside the ring; default true.
    property bool showLegend: true
    // Outer size of the ring block; default 110.
    property real diameter: 110
    // Offsets the cycling palette's hues; default 0.
    property int cycleSeed: 0
    // Id of the hovered slice, or undefined. Default undefined.
    property var hovered: undefined

    readonly property glassWidgetStyle style: Glass.resolve(donut.Environment.glassWidgetStyle,
                                                            donut.ForegroundStyle.primary,
                                                            donut.ForegroundStyle.secondary)
    readonly property bool dark: donut.Environment.colorScheme === "dark"
    readonly property var environmentValues: donut.Environment.values
    readonly property var phase: donut.environmentValues.chartColorCyclePhase
    // Reading `accent` keeps the palette current when the theme's colours change.
    readonly property var chartColors: AppTheme.accent.valid ? Charts.palette(donut.dark)
                                                             : Charts.palette(donut.dark)
    readonly property var values: Charts.valuesOf(donut.slices)
    readonly property real total: Charts.donutTotal(donut.values)
    readonly property int count: donut.slices ? donut.slices.length : 0
    readonly property var hoveredSlice: {
        if (donut.hovered === undefined) return undefined
        for (let i = 0; i < donut.count; ++i) {
            const s = donut.slices[i]
            if (String(s.id ?? s.label) === donut.hovered) return s
        }
        return undefined
    }

    function sliceId(slice: var): string {
        return String(slice.id ?? slice.label)
    }
    function sliceColor(index: int): color {
        const s = donut.slices[index]
        return Charts.color(s ? s.color : undefined, undefined, donut.phase, donut.cycleSeed, index, donut.count,
                            donut.chartColors[index % donut.chartColors.length])
    }
    function dimmed(slice: var): bool {
        return donut.hovered !== undefined && donut.hovered !== donut.sliceId(slice)
    }
    function startAngle(index: int): real {
        let a = 0
        for (let i = 0; i < index; ++i) a += Number(donut.values[i]) / donut.total * 360
        return a
    }

    spacing: 16
    Accessible.role: Accessible.Graphic
    Accessible.name: donut.centerSubtext.length > 0 ? donut.centerSubtext : "Breakdown"
    Accessible.description: Charts.donutAccessibilityValue(donut.slices, donut.centerText)

    Item {
        id: block
        objectName: "donut.ring"
        width: donut.diameter
        height: donut.diameter
        anchors.verticalCenter: parent.verticalCenter
        Accessible.ignored: true

        Repeater {
            model: donut.slices
            DonutArc {
                required property var modelData
                required property int index
                anchors.fill: parent
                lineWidth: donut.lineWidth
                startAngle: donut.startAngle(index)
                sweep: Number(modelData.value) / donut.total * 360
                color: donut.sliceColor(index)
                opacity: donut.dimmed(modelData) ? donut.style.dimmedOpacity : 1
                Behavior on opacity {
                    NumberAnimation { duration: 120; easing.type: Easing.BezierSpline; easing.bezierCurve: Motion.easeOut }
                }
            }
        }

        Column {
            width: Math.max(0, donut.diameter - 2 * donut.lineWidth)
            anchors.centerIn: parent
            Text {
                objectName: "donut.centerText"
                width: parent.width
                visible: text.length > 0
                horizontalAlignment: Text.AlignHCenter
                text: donut.hoveredSlice !== undefined ? Charts.format(Number(donut.hoveredSlice.value))
                                                       : donut.centerText
                textFormat: Text.PlainText
                font: donut.centerTextFont
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: Math.max(1, donut.centerTextFont.pixelSize / 2)
                color: donut.style.label
                maximumLineCount: 1
            }
            Text {
                objectName: "donut.centerSubtext"
                width: parent.width
                visible: text.length > 0
                horizontalAlignment: Text.AlignHCenter
                text: donut.hoveredSlice !== undefined ? String(donut.hoveredSlice.label) : donut.centerSubtext
                textFormat: Text.PlainText
                font.pixelSize: TextStyles.caption2
                fontSizeMode: donut.hoveredSlice !== undefined ? Text.HorizontalFit : Text.FixedSize
                minimumPixelSize: TextStyles.caption2 * 0.6
                wrapMode: donut.hoveredSlice !== undefined ? Text.NoWrap : Text.Wrap
                maximumLineCount: donut.hoveredSlice !== undefined ? 1 : 100
                color: donut.style.secondaryLabel
            }
        }

        MouseArea {
            id: ringPointer
            function hoverAt(x: real, y: real) {
                const i = Charts.donutHitTest(donut.values, donut.diameter, donut.lineWidth, x, y)
                donut.hovered = i >= 0 ? donut.sliceId(donut.slices[i]) : undefined
            }
            anchors.fill: parent
            acceptedButtons: Qt.NoButton
            hoverEnabled: true
            // Entering reports no move: the slice under the pointer counts at once.
            onEntered: ringPointer.hoverAt(ringPointer.mouseX, ringPointer.mouseY)
            onPositionChanged: mouse => ringPointer.hoverAt(mouse.x, mouse.y)
            onExited: donut.hovered = undefined
        }
    }

    Column {
        id: legend
        readonly property real naturalWidth: {
            let w = 0
            // Read through a plain value: a cast to the inline row type
            // gives null here, and the legend took no width.
            for (let i = 0; i < rows.count; ++i) {
                const r = rows.itemAt(i)
                if (r) w = Math.max(w, Number(r.naturalWidth))
            }
            return w
        }
        visible: donut.showLegend
        width: donut.showLegend ? naturalWidth : 0
        anchors.verticalCenter: parent.verticalCenter
        spacing: 5

        Repeater {
            id: rows
            model: donut.showLegend ? donut.slices : []
            LegendRow {
                required property var modelData
                required property int index
                objectName: "donut.legend." + donut.sliceId(modelData)
                width: legend.width
                swatch: donut.sliceColor(index)
                label: String(modelData.label)
                share: Charts.sharePercent(Number(modelData.value), donut.total) + "%"
                labelColor: donut.style.label
                shareColor: donut.style.secondaryLabel
                opacity: donut.dimmed(modelData) ? donut.style.dimmedOpacity : 1
                onHoveredChanged: {
                    const id = donut.sliceId(modelData)
                    if (hovered)
                        donut.hovered = id
                    else if (donut.hovered === id)
                        donut.hovered = undefined
                }
                Behavior on opacity {
                    NumberAnimation { duration: 120; easing.type: Easing.BezierSpline; easing.bezierCurve: Motion.easeOut }
                }
            }
        }
    }

    component LegendRow: Item {
        id: legendRow
        property color swatch
        property string label
        property string share
        property color labelColor
        property color shareColor
        readonly property bool hovered: hover.hovered
        readonly property real naturalWidth: 9 + 6 + labelText.implicitWidth + 6 + 8 + 6 + shareText.implicitWidth

        height: Math.max(9, labelText.implicitHeight)
        Accessible.ignored: true

        HoverHandler { id: hover }
        Rectangle {
            width: 9
            height: 9
            radius: 2
            anchors.verticalCenter: parent.verticalCenter
            color: legendRow.swatch
        }
        Text {
            id: labelText
            x: 15
            width: Math.min(implicitWidth, Math.max(0, legendRow.width - 15 - 20 - shareText.implicitWidth))
            anchors.verticalCenter: parent.verticalCenter
            text: legendRow.label
            textFormat: Text.PlainText
            font.pixelSize: TextStyles.caption
            color: legendRow.labelColor
            elide: Text.ElideRight
            maximumLineCount: 1
        }
        Text {
            id: shareText
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            text: legendRow.share
            textFormat: Text.PlainText
            font.pixelSize: TextStyles.caption2
            color: legendRow.shareColor
        }
    }
}
