// The copies of the open identical set: which are ticked, the one that
// stays, the protected ones and those that may not be ticked, with Keep and
// Show for each copy. Loads the rest of the copies once it shows a set.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvia.platform
import Kelvaro.Preferences
import Kelvaro.Widgets
import Kelvaro.Duplicates

Item {
    id: pane

    required property FolderFindingsModel model

    readonly property SetDetailModel detailModel: pane.model.setDetail
    readonly property bool dark: pane.Environment.colorScheme === "dark"
    readonly property color accent: dark ? ThemeStore.darkColor : ThemeStore.lightColor
    readonly property color secondary: AppColors.primary(dark, 0.55)

    // A borderless text button in the accent colour.
    component LinkButton: AbstractButton {
        id: link
        property real size: 11
        property string help: ""
        hoverEnabled: true
        Accessible.name: text
        ToolTip.visible: hovered && link.ToolTip.text !== ""
        ToolTip.delay: 600
        ToolTip.text: help
        contentItem: Text {
            text: link.text
            font.pixelSize: link.size
            color: pane.accent
        }
        background: FocusRing { visible: link.visualFocus }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        ColumnLayout {
            Layout.fillWidth: true
            Layout.margins: 14
            spacing: 3
            Text {
                objectName: "detailName"
                Layout.fillWidth: true
                text: pane.detailModel.name
                textFormat: Text.PlainText
                elide: Text.ElideRight
                maximumLineCount: 1
                font.pixelSize: 14
                font.weight: Font.DemiBold
                color: AppColors.primary(pane.dark, 0.9)
            }
            Text {
                objectName: "detailCopies"
                Layout.fillWidth: true
                text: pane.detailModel.copiesLine
                wrapMode: Text.WordWrap
                font.pixelSize: 12
                color: pane.secondary
            }
            Text {
                objectName: "detailReclaim"
                Layout.fillWidth: true
                text: pane.detailModel.reclaimLine
                font.pixelSize: 12
                font.weight: Font.DemiBold
                color: pane.detailModel.reclaims ? AppColors.successGreen : pane.secondary
            }
            Text {
                objectName: "detailFolder"
                Layout.fillWidth: true
                text: pane.detailModel.folderLine
                textFormat: Text.PlainText
                elide: Text.ElideMiddle
                maximumLineCount: 1
                font.pixelSize: 11
                font.family: "monospace"
                color: pane.secondary
            }
        }
        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 1
            color: AppColors.hairline(pane.dark)
        }
        ListView {
            id: copies
            objectName: "copyList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            spacing: 2
            topMargin: 8
            bottomMargin: 8
            leftMargin: 8
            rightMargin: 8
            boundsBehavior: Flickable.StopAtBounds
            model: pane.detailModel.copies
            ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }
            delegate: Item {
                id: copy

                required property int index
                required property string path
                required property string label
                required property bool locked
                required property string newest
                required property string ignored
                required property bool isKeeper
                required property bool selected
                required property bool blocked
                required property bool offersKeep

                // The row's hover help: why a blocked copy cannot be ticked.
                readonly property string help: blocked ? "At least one copy must stay completely untouched." : ""

                objectName: "copy:" + index
                width: copies.width - 16
                implicitHeight: content.implicitHeight + 10

                Rectangle {
                    anchors.fill: parent
                    radius: 6
                    color: copy.isKeeper ? AppColors.faded(AppColors.successGreen, 0.1)
                                         : copy.selected ? AppColors.faded(AppColors.dangerRed, 0.1) : "transparent"
                }
                HoverHandler { id: copyHover }
                // Shown once the text is in: shown before it, the shared
                // tooltip opens after its delay with the text it had, which
                // after Keep was none.
                ToolTip.visible: copy.ToolTip.text !== "" && copyHover.hovered
                ToolTip.delay: 600
                ToolTip.text: copy.help
                // Under the row's content, so Show and Keep keep their own clicks.
                MouseArea {
                    anchors.fill: parent
                    onClicked: pane.detailModel.tap(copy.index)
                }

                RowLayout {
                    id: content
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.leftMargin: 6
                    anchors.rightMargin: 6
                    y: 5
                    spacing: 8

                    Item {
                        Layout.alignment: Qt.AlignTop
                        Layout.preferredWidth: 20
                        Layout.preferredHeight: 18
                        SymbolImage {
                            visible: copy.isKeeper
                            anchors.centerIn: parent
                            name: "checkmark"
                            size: 11
                            color: AppColors.successGreen
                        }
                        SymbolImage {
                            visible: !copy.isKeeper && copy.locked
                            anchors.centerIn: parent
                            name: "lock.fill"
                            size: 11
                            color: AppColors.warningAmber
                        }
                        SelectMark {
                            objectName: "copyMark"
                            visible: !copy.isKeeper && !copy.locked
                            anchors.centerIn: parent
                            selected: copy.selected
                            opacity: copy.blocked ? 0.35 : 1
                        }
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        // Takes what the mark and the trailing element leave.
                        Layout.preferredWidth: 0
                        Layout.alignment: Qt.AlignTop
                        spacing: 2
                        Text {
                            Layout.fillWidth: true
                            text: copy.label
                            textFormat: Text.PlainText
                            elide: Text.ElideMiddle
                            maximumLineCount: 1
                            font.pixelSize: 13
                            color: AppColors.primary(pane.dark, 0.9)
                            HoverHandler { id: labelHover }
                            ToolTip.visible: labelHover.hovered && !copy.blocked
                            ToolTip.delay: 600
                            ToolTip.text: PathDisplay.toolTip(copy.path)
                        }
                        RowLayout {
                            Layout.fillWidth: true
                            spacing: 8
                            // The date gives way first: the ignored count
                            // always shows whole.
                            Text {
                                objectName: "newestText"
                                Layout.fillWidth: true
                                Layout.maximumWidth: TextFit.whole(implicitWidth)
                                elide: Text.ElideRight
                                text: copy.newest
                                font.pixelSize: 11
                                color: pane.secondary
                            }
                            Text {
                                objectName: "ignoredText"
                                visible: copy.ignored !== ""
                                Layout.minimumWidth: TextFit.whole(implicitWidth)
                                text: copy.ignored
                                font.pixelSize: 11
                                color: AppColors.warningAmber
                                HoverHandler { id: ignoredHover }
                                ToolTip.visible: ignoredHover.hovered
                                ToolTip.delay: 600
                                ToolTip.text: "Not compared: dependency and build folders, caches or special files. They are deleted with the folder."
                            }
                            LinkButton {
                                text: "Show"
                                size: 10.5
                                onClicked: PathActions.reveal([copy.path])
                            }
                        }
                    }
                    Rectangle {
                        objectName: "keepBadge"
                        visible: copy.isKeeper
                        Layout.alignment: Qt.AlignTop
                        implicitWidth: keepText.implicitWidth + 10
                        implicitHeight: keepText.implicitHeight + 4
                        radius: 4
                        color: AppColors.successGreen
                        Text {
                            id: keepText
                            anchors.centerIn: parent
                            text: "KEEP"
                            font.pixelSize: 10
                            font.bold: true
                            color: "black"
                        }
                    }
                    Text {
                        visible: !copy.isKeeper && copy.locked
                        Layout.alignment: Qt.AlignTop
                        text: "protected"
                        font.pixelSize: 11
                        color: AppColors.warningAmber
                        HoverHandler { id: protectedHover }
                        ToolTip.visible: protectedHover.hovered
                        ToolTip.delay: 600
                        ToolTip.text: "In a protected location. Never deleted."
                    }
                    LinkButton {
                        objectName: "keepButton"
                        visible: copy.offersKeep
                        Layout.alignment: Qt.AlignTop
                        text: "Keep"
                        help: "Keep this copy and select the others for deletion"
                        onClicked: pane.detailModel.keep(copy.index)
                    }
                }
            }
        }
        // Below the list rather than its footer: a list view's footer
        // cannot be a bound component in this Qt.
        Text {
            objectName: "loadingLine"
            visible: text !== ""
            Layout.fillWidth: true
            topPadding: 4
            bottomPadding: 8
            leftPadding: 16
            text: pane.detailModel.loadingLine
            font.pixelSize: 11
            color: pane.secondary
        }
    }
}
