import QtQuick

CompareShot {
    stage: "empty"
}
