import QtQuick

ShellSample {
    shotSurface: 0
    tab: "results"
    fixture: "full"
}
