import QtQuick

FolderShot {
    stage: "report"
}
