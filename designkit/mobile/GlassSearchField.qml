// A search capsule of glass, 44 high (magnifying glass, text field,
// microphone), with an accessory beside it. Each edit writes `text`; the
// microphone is decoration.
//   GlassSearchField { prompt: "Search Maps"; onTextChanged: page.query = text
//       GlassCircleButton { systemImage: "person.crop.circle" } }
import QtQuick
import QtQuick.Layouts
import Orvia.platform
import Orvia.theme
import Orvia.glass
import Orvia.mobile

Item {
    id: field

    // The search text; written on every edit.
    property string text: ""
    // Placeholder of the empty field; default "Search".
    property string prompt: "Search"
    // The accessory beside the capsule (its first item); default none.
    default property alias accessory: accessoryHolder.data

    implicitWidth: 200
    implicitHeight: 44

    RowLayout {
        anchors.fill: parent
        spacing: 10

        Item {
            id: capsule
            objectName: "capsule"
            Layout.fillWidth: true
            Layout.preferredHeight: 44

            LiquidGlass {
                anchors.fill: parent
                shape: "capsule"
            }
            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: 14
                anchors.rightMargin: 14
                spacing: 8
                SymbolImage {
                    name: "magnifyingglass"
                    size: TextStyles.body
                    color: field.ForegroundStyle.secondary
                }
                TextInput {
                    id: input
                    objectName: "input"
                    Layout.fillWidth: true
                    text: field.text
                    font.pixelSize: TextStyles.body
                    color: field.ForegroundStyle.primary
                    selectionColor: Glass.accentColor(field.Environment.colorScheme === "dark")
                    selectByMouse: true
                    clip: true
                    Accessible.role: Accessible.EditableText
                    Accessible.name: field.prompt
                    onTextEdited: MobileGlass.write(field, "text", text)
                    Text {
                        anchors.fill: parent
                        visible: input.text.length === 0
                        text: field.prompt
                        textFormat: Text.PlainText
                        font: input.font
                        color: field.ForegroundStyle.tertiary
                        elide: Text.ElideRight
                    }
                }
                SymbolImage {
                    name: "mic.fill"
                    size: TextStyles.body
                    color: field.ForegroundStyle.secondary
                }
            }
        }
        Item {
            id: accessoryHolder
            readonly property Item first: children.length > 0 ? children[0] : null
            Layout.preferredWidth: first ? first.implicitWidth : 0
            Layout.preferredHeight: first ? first.implicitHeight : 0
            visible: first !== null
        }
    }
}
