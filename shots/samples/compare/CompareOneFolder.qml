import QtQuick

CompareShot {
    stage: "oneFolder"
}
