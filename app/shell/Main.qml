import QtQuick
import QtQuick.Controls
import Orvia

ApplicationWindow {
    id: window
    width: 1100
    height: 750
    minimumWidth: 900
    minimumHeight: 650
    visible: true
    title: "kelvaro"
}
