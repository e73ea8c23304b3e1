// The input of a fractal view: drag to pan (threshold 2), pinch and double
// tap to zoom, hover for the read-out and the wheel's anchor. The view
// applies each step; the wheel itself goes to the view.
import QtQuick
import Orvia.fractals

Item {
    id: input

    required property FractalView view

    anchors.fill: parent

    DragHandler {
        target: null
        dragThreshold: 2
        onTranslationChanged: if (active) input.view.dragTo(translation.x, translation.y)
        onActiveChanged: if (!active) input.view.endDrag()
    }
    PinchHandler {
        target: null
        onUpdated: if (active) input.view.pinchTo(activeScale)
        onActiveChanged: if (!active) input.view.endPinch()
    }
    TapHandler {
        onDoubleTapped: eventPoint => input.view.doubleTap(eventPoint.position.x, eventPoint.position.y)
    }
    HoverHandler {
        onPointChanged: if (hovered) input.view.hoverAt(point.position.x, point.position.y)
        onHoveredChanged: if (!hovered) input.view.hoverExit()
    }
}
