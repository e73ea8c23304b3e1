// The space maps under an item paint on the GUI thread, so that a shot's
// first frames already hold them.
.pragma library

function paintAtOnce(item) {
    if (item.objectName === "spaceMap")
        item.canvas.synchronousPaint = true
    for (let i = 0; i < item.children.length; ++i)
        paintAtOnce(item.children[i])
}
