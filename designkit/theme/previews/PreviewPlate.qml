// A plate of the scheme's window colour under a catalogue preview whose
// parts take the accent or secondary inks, which the stage's blue gradient
// would swallow in dark: what it holds is centred on it, padded by 16
// beside and 12 above and below.
//   PreviewPlate { Row { OrviaButton { text: "Run" } } }
import QtQuick
import Orvia.platform

Rectangle {
    id: plate

    // What the plate holds.
    default property alias content: holder.data

    implicitWidth: holder.width + 32
    implicitHeight: holder.height + 24
    radius: 14
    color: plate.Environment.colorScheme === "dark" ? "#1E1E1E" : "#F5F5F7"

    Item {
        id: holder
        anchors.centerIn: parent
        width: holder.childrenRect.width
        height: holder.childrenRect.height
    }
}
