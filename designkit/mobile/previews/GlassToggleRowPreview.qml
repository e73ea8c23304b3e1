// The switch is kept on: flipping it springs back.
import QtQuick
import Orvia.mobile

GlassToggleRow {
    width: 300
    title: "Avoid Tolls"
    subtitle: "On this route"
    systemImage: "road.lanes"
    isOn: true
    onIsOnChanged: isOn = true
}
