import QtQuick

CompareShot {
    stage: "oneFolder"
    instrument: true
}
