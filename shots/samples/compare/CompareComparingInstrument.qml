import QtQuick

CompareShot {
    stage: "comparing"
    instrument: true
}
