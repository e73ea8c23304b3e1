import QtQuick

ShellSample {
    shotSurface: 0
    tab: "compare"
    fixture: "full"
}
