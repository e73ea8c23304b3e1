import QtQuick

CompareShot {
    stage: "result"
    instrument: true
}
