import QtQuick

FolderShot {
    stage: "ticked"
}
