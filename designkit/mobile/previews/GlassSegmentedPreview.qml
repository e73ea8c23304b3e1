import QtQuick
import Orvia.mobile

GlassSegmented {
    selection: "Chat"
    onSelectionChanged: selection = "Chat"
    segments: [{ title: "Chat", value: "Chat" }, { title: "Media", value: "Media" }]
}
