import QtQuick

DuplicatesShot {
    stage: "empty"
}
