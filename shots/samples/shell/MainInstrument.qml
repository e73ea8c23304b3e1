import QtQuick

ShellSample {
    shotSurface: 2
    tab: "diskSpace"
    fixture: "program"
}
