// A field over a kept empty text: typing does not stick.
import QtQuick
import Orvia.mobile

GlassSearchField {
    width: 300
    prompt: "Search"
    text: ""
    onTextChanged: text = ""
}
