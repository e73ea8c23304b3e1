import QtQuick

CompareShot {
    stage: "failed"
}
