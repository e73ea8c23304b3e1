import QtQuick

DuplicatesShot {
    stage: "clones"
}
