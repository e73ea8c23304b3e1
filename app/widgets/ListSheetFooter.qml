// Under a list sheet's rows: a spinner while a page loads, else the failure
// with "Retry", else (when asked) the text for an empty list.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvia.theme
import Kelvaro.Widgets

Item {
    id: footer

    property bool loading: false
    property string failure: ""
    // Shown when neither of the above applies; empty shows nothing.
    property string emptyText: ""

    signal retry()

    implicitHeight: loading || failure !== "" || emptyText !== "" ? 44 : 0

    BusyIndicator {
        anchors.centerIn: parent
        width: 24
        height: 24
        running: footer.loading
        visible: running
    }
    RowLayout {
        objectName: "failureRow"
        anchors.fill: parent
        anchors.margins: 8
        visible: !footer.loading && footer.failure !== ""
        spacing: 8
        Text {
            Layout.fillWidth: true
            text: footer.failure
            elide: Text.ElideRight
            font.pixelSize: 11
            color: AppColors.dangerRed
        }
        PillButton {
            objectName: "retryButton"
            text: qsTr("Retry")
            compact: true
            onClicked: footer.retry()
        }
    }
    Text {
        anchors.fill: parent
        anchors.margins: 8
        visible: !footer.loading && footer.failure === "" && footer.emptyText !== ""
        text: footer.emptyText
        font.pixelSize: 11
        color: ForegroundStyle.secondary
    }
}
