// The hero block of an expanded sheet card: a photo that blurs more and more
// downwards and melts into the sheet's glass, corner controls over it, a
// badge straddling the fog line, and a centred title with an optional
// subtitle. At 60 points or less it is collapsed (badge hidden, title up).
// Under the software renderer the melt passes are skipped.
import QtQuick
import QtQuick.Layouts
import Orvia.platform
import Orvia.theme
import Orvia.glass

Item {
    id: header

    // Height of the photo block; negative counts as 0.
    property real photoHeight: 200
    property string title: ""
    // Empty: no subtitle.
    property string subtitle: ""
    // Where the melt begins, a fraction from the top, within 0…0.9; default 0.45.
    property real meltStart: 0.45
    property Component photo: null
    property Component leading: null
    property Component trailing: null
    property Component badge: null

    readonly property real h: Glass.photoHeaderHeight(photoHeight)
    readonly property real m: Glass.photoHeaderMeltStart(meltStart)
    readonly property bool expanded: h > 60
    readonly property bool shaded: GraphicsInfo.api !== GraphicsInfo.Software

    implicitWidth: 360
    implicitHeight: h + titleBlock.implicitHeight

    Item {
        id: block
        width: header.width
        height: header.h
        clip: true

        // The photo, bottom-aligned and cut at the top; sampled by the melt.
        Item {
            id: photoLayer
            anchors.fill: parent
            clip: true
            visible: !header.shaded
            Loader {
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                sourceComponent: header.photo
            }
        }
        BlurredCopy { id: pass1; anchors.fill: parent; source: photoLayer; radius: 2; visible: header.shaded }
        BlurredCopy { id: pass2; anchors.fill: parent; source: photoLayer; radius: 8; visible: header.shaded }
        BlurredCopy { id: pass3; anchors.fill: parent; source: photoLayer; radius: 18; visible: header.shaded }
        ShaderEffectSource {
            id: sharp
            sourceItem: photoLayer
            visible: false
            width: block.width
            height: block.height
        }
        ShaderEffect {
            anchors.fill: parent
            visible: header.shaded
            property variant sharp: sharp
            property variant pass1: pass1.texture
            property variant pass2: pass2.texture
            property variant pass3: pass3.texture
            property vector4d passFrom: Qt.vector4d(Glass.meltPassStops(header.m, 0)[0],
                                                    Glass.meltPassStops(header.m, 1)[0],
                                                    Glass.meltPassStops(header.m, 2)[0], 0)
            property vector4d passTo: Qt.vector4d(Glass.meltPassStops(header.m, 0)[1],
                                                  Glass.meltPassStops(header.m, 1)[1],
                                                  Glass.meltPassStops(header.m, 2)[1], 0)
            property real meltStart: header.m
            fragmentShader: "qrc:/qt/qml/Orvia/glass/shaders/melt.frag.qsb"
        }
    }

    Loader {
        objectName: "badge"
        anchors.horizontalCenter: parent.horizontalCenter
        y: header.h - height + 34
        sourceComponent: header.badge
        opacity: header.expanded ? 1 : 0
        enabled: header.expanded
    }

    RowLayout {
        x: 14
        y: 14
        width: header.width - 28
        Loader { sourceComponent: header.leading }
        Item { Layout.fillWidth: true }
        Loader { sourceComponent: header.trailing }
    }

    ColumnLayout {
        id: titleBlock
        objectName: "titleBlock"
        y: header.h
        width: header.width
        spacing: 4
        Item { implicitHeight: header.expanded ? 44 - 4 : 14 - 4 }
        Text {
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            text: header.title
            textFormat: Text.PlainText
            font.pixelSize: TextStyles.title
            font.bold: true
            color: header.ForegroundStyle.primary
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
        Text {
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            visible: header.subtitle.length > 0
            text: header.subtitle
            textFormat: Text.PlainText
            font.pixelSize: TextStyles.headline
            color: header.ForegroundStyle.secondary
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
    }
}
