// The message input bar over the host's draft: the simple bar (attach,
// field, send) or the full desktop bar (cost row, field, toolbar of pills
// and tools) as the style says. Reports intent only: `send` and `stop`
// signals and the steer action; it never changes the draft on its own.
// Return runs the send rule; Shift+Return breaks the line.
//   ChatComposer { text: page.draft; onTextChanged: page.draft = text; onSend: page.send() }
import QtQuick
import QtQuick.Controls
import Orvia.platform
import Orvia.theme
import Orvia.glass
import Orvia.chat

Item {
    id: composer

    // The draft; written only when the user types.
    property string text: ""
    // Default Chat.pellow.
    property chatComposerStyle style: Chat.pellow
    // Default false.
    property bool isStreaming: false
    // function(): hand the draft to the running reply; null (default) for none.
    property var steerAction: null
    // function(): makes the paper-clip a button; default null.
    property var attachAction: null
    // Menus that turn the pills into controls; default null.
    property Menu profileMenu: null
    property Menu modelMenu: null
    property Menu effortMenu: null
    // function(): makes the model pill a button (beats modelMenu); default null.
    property var modelTapAction: null

    signal send()
    signal stop()

    readonly property bool canSend: Chat.canSend(text)
    readonly property bool hasSteer: steerAction !== null && steerAction !== undefined
    readonly property int controlsMode: Chat.controls(isStreaming, hasSteer)
    readonly property bool fieldFocused: area.activeFocus
    readonly property bool active: style.forceGlowOn || fieldFocused
    readonly property color accent: Chat.resolve(style.accent, composer.Environment.colorScheme === "dark",
                                                 composer.ForegroundStyle.primary, composer.ForegroundStyle.secondary,
                                                 AppTheme.accent)
    readonly property real sendSize: style.simple ? 28 : 24
    readonly property real fieldHeight: Math.min(area.implicitHeight, lineHeight * 6 + 1 + area.topPadding
                                                 + area.bottomPadding)
    // Text lays its lines out on whole pixels.
    readonly property real lineHeight: Math.ceil(Math.max(metrics.height, metrics.lineSpacing))
    // The toolbar variant shown: 0 tools and pills, 1 pills, 2 neither.
    readonly property int variant: Chat.firstFitting([toolbar.baseWidth + toolbar.toolsWidth + toolbar.pillsWidth,
                                                      toolbar.baseWidth + toolbar.pillsWidth,
                                                      toolbar.baseWidth], width - 28)

    function submit() {
        const action = Chat.submitAction(composer.text, composer.isStreaming, composer.hasSteer)
        if (action === ComposerAction.Send) composer.send()
        else if (action === ComposerAction.Steer) composer.steer()
    }
    function steer() {
        const run = composer.steerAction
        if (composer.hasSteer) run()
    }

    implicitWidth: 480
    implicitHeight: style.simple ? simpleHeight : fullHeight
    readonly property real simpleHeight: Math.max(fieldHeight + 12, attach.visible ? attach.implicitHeight : 0,
                                                  sendControls.implicitHeight) + 8
    readonly property real fullHeight: 14 + (costRow.visible ? costRow.height + 10 : 0) + fieldHeight + 10
                                       + toolbar.height + 14

    FontMetrics {
        id: metrics
        font: area.font
    }
    // The simple bar's pill and shadow.
    SoftShape {
        visible: composer.style.simple
        anchors.fill: parent
        anchors.topMargin: -1
        anchors.bottomMargin: 1
        radius: composer.style.cornerRadius
        blur: 8
        color: Glass.opacity("black", 0.08)
    }
    Material {
        visible: composer.style.simple
        anchors.fill: parent
        kind: "regular"
        radius: composer.style.cornerRadius
        edge: false
    }
    GlowSurface {
        objectName: "glowSurface"
        visible: !composer.style.simple
        anchors.fill: parent
        cornerRadius: composer.style.cornerRadius
        accent: composer.accent
        glow: composer.style.glow
        active: composer.active
    }

    Row {
        id: costRow
        objectName: "costRow"
        visible: !composer.style.simple && composer.style.showCostRow
        x: 14
        y: 14
        spacing: 6
        SymbolImage {
            anchors.verticalCenter: parent.verticalCenter
            name: "circle.lefthalf.filled"
            size: TextStyles.caption
            color: composer.ForegroundStyle.secondary
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: composer.style.costText
            textFormat: Text.PlainText
            font.pixelSize: TextStyles.caption
            font.weight: Font.Medium
            color: composer.ForegroundStyle.secondary
        }
        SymbolImage {
            anchors.verticalCenter: parent.verticalCenter
            name: "chevron.up"
            size: 8
            font.weight: Font.DemiBold
            color: composer.ForegroundStyle.secondary
        }
    }

    ComposerAttach {
        id: attach
        objectName: "attach"
        visible: composer.style.showAttach
        parent: composer.style.simple ? composer : attachSlot
        x: composer.style.simple ? 10 : 0
        y: composer.style.simple ? (composer.height - height) / 2 : 0
        width: implicitWidth
        height: implicitHeight
        simple: composer.style.simple
        action: composer.attachAction
    }

    Flickable {
        id: field
        objectName: "field"
        x: composer.style.simple ? (attach.visible ? 10 + attach.width + 6 : 10) : 14
        y: composer.style.simple ? (composer.height - height) / 2 : 14 + (costRow.visible ? costRow.height + 10 : 0)
        width: composer.style.simple ? Math.max(0, sendControls.x - 6 - x) : Math.max(0, composer.width - 28)
        height: composer.fieldHeight
        contentWidth: width
        contentHeight: area.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        TextArea.flickable: TextArea {
            id: area
            objectName: "textArea"
            text: composer.text
            placeholderText: composer.style.placeholder
            placeholderTextColor: Glass.opacity(composer.ForegroundStyle.secondary, 0.8)
            color: composer.ForegroundStyle.primary
            textFormat: TextEdit.PlainText
            wrapMode: TextEdit.Wrap
            font.pixelSize: 15
            leftPadding: 0
            rightPadding: 0
            topPadding: composer.style.simple ? 6 : 0
            bottomPadding: composer.style.simple ? 6 : 0
            background: null
            selectByMouse: true
            onTextChanged: if (text !== composer.text) composer.text = text
            Keys.onReturnPressed: event => {
                if (event.modifiers & Qt.ShiftModifier) {
                    event.accepted = false
                    return
                }
                composer.submit()
            }
            Keys.onEnterPressed: event => {
                if (event.modifiers & Qt.ShiftModifier) {
                    event.accepted = false
                    return
                }
                composer.submit()
            }
        }
    }

    // The full bar's toolbar: leading items, then the pills and the send
    // controls at the trailing edge.
    Item {
        id: toolbar
        objectName: "toolbar"
        visible: !composer.style.simple
        x: 14
        y: field.y + field.height + 10
        width: Math.max(0, composer.width - 28)
        height: Math.max(toolbarLeading.height, toolbarTrailing.height)

        readonly property bool showTools: composer.variant === 0
        readonly property bool showPills: composer.variant <= 1
        readonly property real baseWidth: (composer.style.showProfile ? profile.implicitWidth + 10 : 0)
                                          + (composer.style.showAttach ? attach.implicitWidth + 10 : 0)
                                          + 4 + 10 + sendControls.implicitWidth
        readonly property real toolsWidth: (composer.style.showWebSearch ? webSearch.implicitWidth + 10 : 0)
                                           + (composer.style.showImprove ? improve.implicitWidth + 10 : 0)
                                           + (composer.style.showPersona ? persona.implicitWidth + 10 : 0)
        readonly property real pillsWidth: (composer.style.showModel ? modelPill.implicitWidth + 10 : 0)
                                           + (composer.style.showEffort ? effortPill.implicitWidth + 10 : 0)

        Row {
            id: toolbarLeading
            anchors.verticalCenter: parent.verticalCenter
            spacing: 10
            ComposerPill {
                id: profile
                objectName: "profilePill"
                visible: composer.style.showProfile
                anchors.verticalCenter: parent.verticalCenter
                form: Chat.pillForm(composer.profileMenu !== null, false)
                menu: composer.profileMenu
                icon: composer.style.profileIcon
                iconSize: 11
                label: composer.style.profileLabel
                labelSize: 11
                fill: {
                    const tint = Chat.resolve(composer.style.profileTint, composer.Environment.colorScheme === "dark",
                                              composer.ForegroundStyle.primary, composer.ForegroundStyle.secondary,
                                              AppTheme.accent)
                    return Glass.opacity(tint, 0.85)
                }
                ink: "white"
                spokenName: qsTr("Profile")
            }
            SymbolImage {
                id: webSearch
                objectName: "webSearch"
                visible: toolbar.showTools && composer.style.showWebSearch
                anchors.verticalCenter: parent.verticalCenter
                name: "magnifyingglass"
                size: 14
                color: composer.ForegroundStyle.secondary
            }
            Item {
                // The attach control sits here in the full bar (reparented).
                id: attachSlot
                visible: composer.style.showAttach && !composer.style.simple
                anchors.verticalCenter: parent.verticalCenter
                width: attach.implicitWidth
                height: attach.implicitHeight
            }
            SymbolImage {
                id: improve
                objectName: "improve"
                visible: toolbar.showTools && composer.style.showImprove
                anchors.verticalCenter: parent.verticalCenter
                name: "sparkles"
                size: 14
                color: composer.ForegroundStyle.secondary
            }
            Row {
                id: persona
                objectName: "persona"
                visible: toolbar.showTools && composer.style.showPersona
                anchors.verticalCenter: parent.verticalCenter
                spacing: 3
                SymbolImage {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "paintpalette"
                    size: 13
                    color: composer.ForegroundStyle.secondary
                }
                SymbolImage {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "chevron.down"
                    size: 8
                    font.weight: Font.DemiBold
                    color: composer.ForegroundStyle.secondary
                }
            }
        }
        Row {
            id: toolbarTrailing
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            spacing: 10
            ComposerPill {
                id: modelPill
                objectName: "modelPill"
                visible: toolbar.showPills && composer.style.showModel
                anchors.verticalCenter: parent.verticalCenter
                form: Chat.pillForm(composer.modelMenu !== null, composer.modelTapAction !== null
                                    && composer.modelTapAction !== undefined)
                menu: composer.modelMenu
                tapAction: composer.modelTapAction
                label: composer.style.modelLabel
                labelSize: 12
                chevron: "chevron.up.chevron.down"
                chevronSize: 9
                fill: Glass.opacity(composer.ForegroundStyle.secondary, 0.12)
                spokenName: qsTr("Model")
                spokenHint: form === PillForm.Button ? qsTr("Opens the model picker") : ""
            }
            ComposerPill {
                id: effortPill
                objectName: "effortPill"
                visible: toolbar.showPills && composer.style.showEffort
                anchors.verticalCenter: parent.verticalCenter
                form: Chat.pillForm(composer.effortMenu !== null, false)
                menu: composer.effortMenu
                icon: "brain"
                iconSize: 11
                label: composer.style.effortLabel
                labelSize: 12
                spacing: 3
                padded: false
                spokenName: qsTr("Reasoning effort")
            }
            Item {
                // The send controls sit here in the full bar (reparented).
                id: sendSlot
                anchors.verticalCenter: parent.verticalCenter
                width: sendControls.implicitWidth
                height: sendControls.implicitHeight
                visible: !composer.style.simple
            }
        }
    }

    ComposerSendControls {
        id: sendControls
        objectName: "sendControls"
        parent: composer.style.simple ? composer : sendSlot
        x: composer.style.simple ? composer.width - 10 - width : 0
        y: composer.style.simple ? (composer.height - height) / 2 : 0
        mode: composer.controlsMode
        canSend: composer.canSend
        size: composer.sendSize
        accent: composer.accent
        onSend: composer.send()
        onStop: composer.stop()
        onSteer: composer.steer()
    }
}
