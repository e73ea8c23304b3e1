import QtQuick

DuplicatesShot {
    stage: "reviewTrash"
}
