import QtQuick

FolderShot {
    stage: "review"
}
