import QtQuick

DuplicatesShot {
    stage: "keepRules"
}
