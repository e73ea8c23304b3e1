// The input of a fractal view: drag to pan (threshold 2), pinch and double
// tap to zoom, hover for the read-out and the wheel's anchor. The view
// applies each step; the wheel itself goes to the view.
import QtQuick
import Orvia

Item {
    id: layer

    required property FractalView view

    anchors.fill: parent

    DragHandler {
        target: null
        dragThreshold: 2
        onTranslationChanged: if (active) layer.view.dragTo(translation.x, translation.y)
        onActiveChanged: if (!active) layer.view.endDrag()
    }
    PinchHandler {
        target: null
        onUpdated: if (active) layer.view.pinchTo(activeScale)
        onActiveChanged: if (!active) layer.view.endPinch()
    }
    TapHandler {
        onDoubleTapped: eventPoint => layer.view.doubleTap(eventPoint.position.x, eventPoint.position.y)
    }
    HoverHandler {
        onPointChanged: if (hovered) layer.view.hoverAt(point.position.x, point.position.y)
        onHoveredChanged: if (!hovered) layer.view.hoverExit()
    }
}
