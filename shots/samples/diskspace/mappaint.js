// The space maps under an item paint on the GUI thread, so that a shot's
// first frames already hold them. Answers the first map's canvas.
.pragma library

function paintAtOnce(item) {
    let canvas = null
    if (item.objectName === "spaceMap") {
        item.canvas.synchronousPaint = true
        canvas = item.canvas
    }
    for (let i = 0; i < item.children.length; ++i)
        canvas = paintAtOnce(item.children[i]) || canvas
    return canvas
}
