// The studio's editor of one window panel's style: a tint (none, six
// presets or any colour) and its transparency. Every change writes the
// panel's whole style back to the shared theme, keeping the other field.
//   StudioPanelEditor { panel: Panel.Sidebar }
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic as B
import QtQuick.Dialogs
import Orvia.platform
import Orvia.theme
import Orvia.glass
import Orvia.studio

ColumnLayout {
    id: editor

    // The studio's state (the editor needs none of it; the editor column
    // hands it to every editor alike).
    property ThemeStudioModel studio
    // The panel edited; default Panel.Sidebar.
    property int panel: Panel.Sidebar
    readonly property panelStyle panelStyle: editor.panel === Panel.Sidebar ? AppTheme.sidebar
                                             : editor.panel === Panel.Center ? AppTheme.center
                                             : editor.panel === Panel.Assistant ? AppTheme.assistant
                                             : AppTheme.header
    readonly property string caseName: ["sidebar", "center", "assistant", "header"][editor.panel]
    readonly property color customShown: StudioValues.colorOf(editor.panelStyle.tintHex, Qt.rgba(0.18, 0.20, 0.25, 1))

    function write(tintHex, opacity) {
        StudioValues.writePanelStyle(editor.panel, tintHex, opacity);
    }

    spacing: 14

    StudioGroup {
        Layout.fillWidth: true
        title: qsTr("Tint")
        Flow {
            Layout.fillWidth: true
            spacing: 6
            StudioTintSwatch {
                name: "None"
                storedHex: editor.panelStyle.tintHex
                onChosen: hex => editor.write(hex, editor.panelStyle.opacity)
            }
            Repeater {
                model: AppTheme.panelTintPresetList()
                StudioTintSwatch {
                    required property var modelData
                    name: modelData.name
                    hex: modelData.hex
                    storedHex: editor.panelStyle.tintHex
                    onChosen: hex => editor.write(hex, editor.panelStyle.opacity)
                }
            }
            B.AbstractButton {
                objectName: "studioCustomTint"
                implicitWidth: 30
                implicitHeight: 24
                Accessible.name: qsTr("Custom tint")
                onClicked: customDialog.open()
                contentItem: Rectangle {
                    radius: 6
                    color: editor.customShown
                    border.width: 1
                    border.color: Glass.opacity(editor.ForegroundStyle.secondary, 0.3)
                    SymbolImage {
                        anchors.centerIn: parent
                        name: "eyedropper"
                        size: TextStyles.caption2
                        color: "white"
                    }
                }
            }
        }
    }
    StudioGroup {
        Layout.fillWidth: true
        title: qsTr("Transparency")
        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            Text {
                text: qsTr("Opaque")
                color: editor.ForegroundStyle.secondary
                font.pixelSize: TextStyles.caption2
            }
            B.Slider {
                id: opacitySlider
                objectName: "theme.studio." + editor.caseName + ".opacity"
                Layout.fillWidth: true
                from: 0
                to: 1
                value: editor.panelStyle.opacity
                Accessible.name: qsTr("Transparency")
                Accessible.description: StudioValues.spokenPercent(editor.panelStyle.opacity)
                onMoved: editor.write(editor.panelStyle.tintHex, opacitySlider.value)
            }
            Text {
                text: qsTr("Clear")
                color: editor.ForegroundStyle.secondary
                font.pixelSize: TextStyles.caption2
            }
        }
    }
    ColorDialog {
        id: customDialog
        title: qsTr("Custom tint")
        selectedColor: editor.customShown
        onAccepted: editor.write(StudioValues.hexOf(customDialog.selectedColor), editor.panelStyle.opacity)
    }
}
