import QtQuick

CompareShot {
    stage: "comparing"
}
