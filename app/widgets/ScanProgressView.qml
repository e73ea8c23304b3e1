// The progress of a running scan in place of a screen's results: the kit's
// progress panel in a card, at most 560 wide, centred, with a Cancel button.
// The texts come from the screen's ScanProgressModel; the view keeps no
// state of its own.
import QtQuick
import Orvia.platform
import Orvia.instruments
import Kelvaro.Widgets

Item {
    id: view

    // The screen's progress texts.
    required property ScanProgressModel model

    // The meter's fraction, eased towards each new value of the model's.
    property real shownFraction: view.model.fraction

    // The Cancel button was clicked.
    signal cancel()

    implicitWidth: card.implicitWidth + 48
    implicitHeight: card.implicitHeight

    Behavior on shownFraction {
        enabled: !Appearance.reduceMotion
        NumberAnimation {
            duration: 200
            easing.type: Easing.InOutQuad
        }
    }

    ScreenCard {
        id: card
        anchors.centerIn: parent
        width: Math.max(0, Math.min(560, view.width - 48))
        padding: 18
        Accessible.role: Accessible.ProgressBar
        Accessible.name: view.model.accessibleLabel

        ScanProgressPanel {
            objectName: "panel"
            width: parent.width
            title: view.model.headline
            detail: view.model.counters
            counterLabel: "Files"
            counterValue: view.model.counterValue
            tint: InstrumentTokens.green
            fraction: view.model.hasFraction ? view.shownFraction : undefined
            path: view.model.path.length > 0 ? view.model.path : undefined
            stallNote: view.model.stallNote.length > 0 ? view.model.stallNote : undefined
            stallIsWarning: view.model.stallIsWarning

            PillButton {
                objectName: "cancelButton"
                text: view.model.cancelTitle
                enabled: !view.model.cancelling
                onClicked: view.cancel()
            }
        }
    }
}
