import QtQuick

ShellSample {
    shotSurface: 0
    tab: "diskSpace"
    fixture: "program"
}
