// The hit area of a round or capsule control, for `containmentMask`: a
// press outside the shape (the corners of a circle's square) misses.
//   containmentMask: HitShape { target: button; shape: "circle" }
import QtQuick

QtObject {
    property Item target: null
    // "circle" (the circle inscribed in the item), "capsule" (default) or
    // "rect".
    property string shape: "capsule"

    function contains(point: point): bool {
        if (!target) return false
        const w = target.width
        const h = target.height
        if (point.x < 0 || point.y < 0 || point.x > w || point.y > h) return false
        if (shape === "rect") return true
        const r = Math.min(w, h) / 2
        // The nearest point of the shape's centre line, then the distance.
        const cx = shape === "circle" ? w / 2 : Math.max(r, Math.min(w - r, point.x))
        const cy = shape === "circle" ? h / 2 : Math.max(r, Math.min(h - r, point.y))
        const dx = point.x - cx
        const dy = point.y - cy
        return dx * dx + dy * dy <= r * r
    }
}
