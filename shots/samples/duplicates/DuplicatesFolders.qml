import QtQuick

DuplicatesShot {
    stage: "folders"
}
