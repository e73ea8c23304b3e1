// A results list whose current row is the open one, whatever opened it (an
// arrow key, a click, a new page, sort or delete): ringed while the list has
// the keyboard, opened by the arrow keys, and brought into view in a tenth
// of a second however far, and again when a banner above takes height. The
// row takes the other keys.
import QtQuick
import QtQuick.Controls

ListView {
    id: list

    // The pager's open row, announced once its rows are in.
    required property int openRow
    // An arrow key reached `row`; the pager opens it.
    signal openRequested(int row)

    currentIndex: list.openRow
    activeFocusOnTab: true
    keyNavigationEnabled: true
    Keys.onUpPressed: list.openRequested(list.currentIndex - 1)
    Keys.onDownPressed: list.openRequested(list.currentIndex + 1)
    highlightMoveVelocity: -1
    highlightMoveDuration: 100
    onHeightChanged: if (currentIndex >= 0) positionViewAtIndex(currentIndex, ListView.Contain)
    clip: true
    reuseItems: true
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }
}
