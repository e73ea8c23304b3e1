// The Tab key's round over a screen: which stops show that they have the
// keyboard. A stop is marked when the window shows it differently with the
// focus than without it.
.pragma library

// Whether two grabs of `root` differ anywhere over `item`.
function differs(one, two, item, root) {
    const at = item.mapToItem(root, 0, 0)
    const x0 = Math.max(0, Math.floor(at.x)), y0 = Math.max(0, Math.floor(at.y))
    const x1 = Math.min(root.width, Math.ceil(at.x + item.width))
    const y1 = Math.min(root.height, Math.ceil(at.y + item.height))
    for (let y = y0; y < y1; ++y)
        for (let x = x0; x < x1; ++x)
            if (!Qt.colorEqual(one.pixel(x, y), two.pixel(x, y)))
                return true
    return false
}

// Presses Tab until the keyboard comes back to where it started or to a
// stop already seen (at most `limit` times); `window` is root.Window.
// `neutral` takes the keyboard between the two looks at a stop. Returns the stops in order and those
// left unmarked, each as "type objectName text".
function round(test, root, window, neutral, limit) {
    const start = window.activeFocusItem
    const stops = []
    const unmarked = []
    for (let i = 0; i < limit; ++i) {
        test.keyClick(Qt.Key_Tab)
        const stop = window.activeFocusItem
        if (!stop || stop === start || stops.includes(stop))
            break
        stops.push(stop)
        const focused = test.grabImage(root)
        neutral.forceActiveFocus()
        const plain = test.grabImage(root)
        if (!differs(focused, plain, stop, root))
            unmarked.push(String(stop).split("(")[0] + " " + stop.objectName + " " + (stop.text ?? ""))
        stop.forceActiveFocus(Qt.TabFocusReason)
    }
    return { stops: stops, unmarked: unmarked }
}
