import QtQuick

CompareShot {
    stage: "unread"
}
