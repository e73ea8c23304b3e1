import QtQuick

DuplicatesShot {
    stage: "reviewPermanent"
}
