// The model chooser: search, provider chips, a "Pinned" section, one section
// per provider (newest first within each model line) and the older-versions
// switch. Tapping a row hands its route's wire id to `select` and closes;
// edit mode pins, hides and chooses routes in `prefs`, which saves them.
//   ModelPickerSheet { models: page.models; selectedId: page.wireId; prefs: page.pickerPrefs
//                      onSelect: id => page.wireId = id; onDismiss: page.picking = false }
pragma ComponentBehavior: Bound
import QtQuick
import Orvia.platform
import Orvia.theme
import Orvia.glass
import Orvia.media

Item {
    id: sheet

    // pickerModel values in the host's order; default none.
    property var models: []
    // The wire id in use; "" (default) for none.
    property string selectedId: ""
    // Default null.
    property ModelPickerPrefs prefs: null
    // Title outside edit mode; default "Model".
    property string title: qsTr("Model")
    // Initial state, read once: query, provider chip (undefined: All), edit mode.
    property string initialQuery: ""
    property var initialProvider
    property bool initialEditing: false

    // A row was picked; the sheet closes after.
    signal select(string wireId)
    // The sheet asks its host to close it.
    signal dismiss()

    readonly property alias list: rows
    readonly property bool editing: rows.editing

    implicitWidth: 380
    implicitHeight: 520
    Component.onCompleted: {
        rows.query = sheet.initialQuery
        rows.provider = sheet.initialProvider
        rows.editing = sheet.initialEditing
        search.text = sheet.initialQuery
    }

    ModelPickerList {
        id: rows
        models: sheet.models
        selectedId: sheet.selectedId
        prefs: sheet.prefs
        title: sheet.title
    }
    Item {
        id: bar
        width: sheet.width
        height: 44
        Text {
            objectName: "modelPicker.done"
            x: 16
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Done")
            font.pixelSize: TextStyles.body
            color: AppTheme.accent
            Accessible.role: Accessible.Button
            Accessible.name: text
            Accessible.onPressAction: sheet.dismiss()
            TapHandler {
                onTapped: sheet.dismiss()
            }
        }
        Text {
            objectName: "navigationTitle"
            anchors.centerIn: parent
            text: rows.navigationTitle
            textFormat: Text.PlainText
            font.pixelSize: TextStyles.headline
            font.weight: Font.DemiBold
            color: sheet.ForegroundStyle.primary
        }
        Text {
            objectName: "modelPicker.edit"
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            text: rows.editing ? qsTr("Finish") : qsTr("Edit")
            font.pixelSize: TextStyles.body
            font.weight: Font.DemiBold
            color: AppTheme.accent
            Accessible.role: Accessible.Button
            Accessible.name: text
            Accessible.description: rows.editing ? qsTr("Back to picking") : qsTr("Pin, hide and choose routes")
            Accessible.onPressAction: rows.editing = !rows.editing
            TapHandler {
                onTapped: rows.editing = !rows.editing
            }
        }
    }
    GlassTextField {
        id: search
        objectName: "search"
        x: 12
        y: bar.height
        width: sheet.width - 24
        placeholderText: qsTr("Search models")
        onTextEdited: rows.query = text
    }
    Flickable {
        id: chipScroller
        objectName: "modelPicker.providers"
        x: 12
        y: search.y + search.height + 4
        width: sheet.width - 24
        height: chips.implicitHeight + 4
        contentWidth: chips.implicitWidth
        clip: true
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        Row {
            id: chips
            y: 2
            spacing: 6
            ModelPickerChip {
                objectName: "chip-All"
                title: qsTr("All")
                selected: rows.provider === undefined || rows.provider === null
                onTapped: rows.tapAll()
            }
            Repeater {
                model: rows.providers
                delegate: ModelPickerChip {
                    required property string modelData
                    objectName: "chip-" + modelData
                    title: modelData
                    selected: rows.provider === modelData
                    onTapped: rows.tapProvider(modelData)
                }
            }
        }
    }
    ModelPickerSectionList {
        id: listView
        objectName: "rows"
        y: chipScroller.y + chipScroller.height + 4
        width: sheet.width
        height: Math.max(0, older.y - y)
        clip: true
        model: rows
        delegate: Item {
            id: delegateRoot
            required property int index
            required property string modelId
            required property string name
            required property bool pinned
            required property bool selected
            required property bool visibleNow
            required property string secondLine
            required property string wireId
            required property string routeLabel
            required property var routes
            required property bool hasRouteMenu
            required property string identifier
            objectName: identifier
            width: listView.width
            height: rows.editing ? editRow.implicitHeight : pickRow.implicitHeight
            ModelPickerPickRow {
                id: pickRow
                objectName: "pickRow"
                visible: !rows.editing
                width: parent.width
                name: delegateRoot.name
                secondLine: delegateRoot.secondLine
                pinned: delegateRoot.pinned
                selected: delegateRoot.selected
                onPicked: {
                    const wire = rows.pick(delegateRoot.index)
                    sheet.select(wire)
                    sheet.dismiss()
                }
                onPinToggled: rows.togglePin(delegateRoot.modelId)
            }
            ModelPickerEditRow {
                id: editRow
                visible: rows.editing
                width: parent.width
                name: delegateRoot.name
                wireId: delegateRoot.wireId
                visibleNow: delegateRoot.visibleNow
                pinned: delegateRoot.pinned
                hasRouteMenu: delegateRoot.hasRouteMenu
                routeLabel: delegateRoot.routeLabel
                routes: delegateRoot.routes
                onVisibilityToggled: rows.toggleVisibility(delegateRoot.modelId)
                onPinToggled: rows.togglePin(delegateRoot.modelId)
                onRouteChosen: routeId => rows.chooseRoute(delegateRoot.modelId, routeId)
            }
        }
    }
    Text {
        objectName: "notice"
        visible: rows.notice !== ""
        x: 16
        y: listView.y + 12
        width: sheet.width - 32
        text: rows.notice
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.pixelSize: TextStyles.body
        color: sheet.ForegroundStyle.secondary
    }
    Column {
        id: older
        x: 16
        y: sheet.height - height - 8
        width: sheet.width - 32
        spacing: 4
        Item {
            width: parent.width
            height: olderSwitch.implicitHeight
            Row {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8
                SymbolImage {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "clock.arrow.circlepath"
                    size: TextStyles.body
                    color: sheet.ForegroundStyle.primary
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Show older models")
                    font.pixelSize: TextStyles.body
                    color: sheet.ForegroundStyle.primary
                }
            }
            SchemeSwitch {
                id: olderSwitch
                objectName: "modelPicker.showOlder"
                anchors.right: parent.right
                checked: sheet.prefs ? sheet.prefs.showOlder : false
                onToggled: if (sheet.prefs) sheet.prefs.showOlder = checked
            }
        }
        Text {
            objectName: "footer"
            width: parent.width
            text: rows.footer
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: TextStyles.footnote
            color: sheet.ForegroundStyle.secondary
        }
    }
}
