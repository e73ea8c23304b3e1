import QtQuick

CompareShot {
    stage: "result"
}
