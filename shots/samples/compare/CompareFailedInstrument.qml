import QtQuick

CompareShot {
    stage: "failed"
    instrument: true
}
