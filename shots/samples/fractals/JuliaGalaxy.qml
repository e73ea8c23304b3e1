// The Julia view at its home window (c of "Galaxy").
import QtQuick
import Orvia

ThemedJulia {
    animatePalette: false
}
