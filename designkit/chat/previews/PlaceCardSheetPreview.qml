// The catalogue's place card: the recipe's content in a sheet panel with
// its grabber, corner radius 30, 400 wide.
import QtQuick
import Orvia.mobile

GlassSheetPanel {
    width: 400
    cornerRadius: 30
    showsGrabber: true

    PlaceCardSheetContent {}
}
