import QtQuick

DuplicatesShot {
    stage: "problems"
}
