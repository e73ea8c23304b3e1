import QtQuick

DuplicatesShot {
    stage: "scanning"
}
