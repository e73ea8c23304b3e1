import QtQuick

ShellSample {
    shotSurface: 1
    tab: "duplicates"
    fixture: "program"
}
