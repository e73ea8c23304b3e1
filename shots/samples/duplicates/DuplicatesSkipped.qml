import QtQuick

DuplicatesShot {
    stage: "skipped"
}
