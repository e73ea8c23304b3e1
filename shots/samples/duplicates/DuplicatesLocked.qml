import QtQuick

DuplicatesShot {
    stage: "locked"
}
