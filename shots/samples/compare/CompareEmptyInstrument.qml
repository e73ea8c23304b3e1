import QtQuick

CompareShot {
    stage: "empty"
    instrument: true
}
