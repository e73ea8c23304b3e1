// The scroll-away tab bar: the full glass tab bar, or, when `compact`, a
// 58 × 40 glass pill showing only the selected tab's symbol ("circle" when
// the selection is outside the items). Every change of `compact` morphs on
// the 0.38 / 0.82 spring: the bar grows to 1.15 and fades as the pill grows
// in from 0.8, and back. A tap on the pill writes false into `compact`.
// The owner places it (usually at the bottom centre). With
// `TabBarMinimize.scrollView` and a behaviour set, the bar also turns compact
// and back as that view scrolls.
//   GlassShrinkTabBar { selection: page.tab; onSelectionChanged: page.tab = selection
//       compact: page.compact; onCompactChanged: page.compact = compact; items: tabs }
//   GlassShrinkTabBar { items: tabs; TabBarMinimize.scrollView: list
//       TabBarMinimize.behavior: TabBarMinimize.OnScrollDown }
import QtQuick
import Orvia.platform
import Orvia.theme
import Orvia.glass
import Orvia.mobile

Item {
    id: shrink

    // Index of the selected tab; default 0.
    property int selection: 0
    // Default false (the full bar).
    property bool compact: false
    // Tabs { systemImage, label }.
    property var items: []
    // Default: the system blue of the scheme.
    property color tint: MobileGlass.systemColor("blue", shrink.Environment.colorScheme === "dark")
    // The morph spring: response and damping fraction.
    readonly property real morphResponse: 0.38
    readonly property real morphDamping: 0.82

    implicitWidth: compact ? 58 : full.implicitWidth
    implicitHeight: compact ? 40 : full.implicitHeight

    Connections {
        target: shrink.TabBarMinimize
        function onMinimizedChanged() { MobileGlass.write(shrink, "compact", shrink.TabBarMinimize.minimized) }
    }

    GlassTabBar {
        id: full
        objectName: "fullBar"
        anchors.centerIn: parent
        width: implicitWidth
        height: implicitHeight
        selection: shrink.selection
        items: shrink.items
        tint: shrink.tint
        opacity: shrink.compact ? 0 : 1
        scale: shrink.compact ? 1.15 : 1
        visible: opacity > 0.001
        enabled: !shrink.compact
        onSelectionChanged: MobileGlass.write(shrink, "selection", selection)
        Behavior on opacity { MobileSpring { response: shrink.morphResponse; dampingFraction: shrink.morphDamping } }
        Behavior on scale { MobileSpring { response: shrink.morphResponse; dampingFraction: shrink.morphDamping } }
    }

    Item {
        id: pill
        objectName: "pill"
        anchors.centerIn: parent
        width: 58
        height: 40
        opacity: shrink.compact ? 1 : 0
        scale: shrink.compact ? 1 : 0.8
        visible: opacity > 0.001
        enabled: shrink.compact
        containmentMask: HitShape { target: pill; shape: "capsule" }
        Accessible.role: Accessible.Button
        Accessible.name: qsTr("Expand tab bar")
        Accessible.onPressAction: MobileGlass.write(shrink, "compact", false)
        Behavior on opacity { MobileSpring { response: shrink.morphResponse; dampingFraction: shrink.morphDamping } }
        Behavior on scale { MobileSpring { response: shrink.morphResponse; dampingFraction: shrink.morphDamping } }

        LiquidGlass {
            anchors.fill: parent
            shape: "capsule"
            interactive: true
        }
        SymbolImage {
            objectName: "pillSymbol"
            anchors.centerIn: parent
            name: MobileGlass.compactSymbol(shrink.items, shrink.selection)
            size: 15
            color: shrink.ForegroundStyle.primary
        }
        TapHandler {
            onTapped: {
                shrink.TabBarMinimize.expand()
                MobileGlass.write(shrink, "compact", false)
            }
        }
    }
}
