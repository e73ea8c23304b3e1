import QtQuick

ShellSample {
    shotSurface: 2
    tab: "results"
    fixture: "full"
}
