import QtQuick

DuplicatesShot {
    stage: "results"
}
