import QtQuick

FolderShot {
    stage: "pairs"
}
