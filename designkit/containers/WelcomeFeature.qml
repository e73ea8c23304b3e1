// One feature row of the welcome gate: a symbol in its tint, a title and a
// detail line (both shown verbatim).
//   WelcomeFeature { systemImage: "wand.and.stars"; title: "Scan receipts"; detail: "…"; tint: "orange" }
import QtQuick

QtObject {
    // A symbol name; default "".
    property string systemImage: ""
    // Default "".
    property string title: ""
    // Default "".
    property string detail: ""
    // Default blue.
    property color tint: "#0a84ff"
}
