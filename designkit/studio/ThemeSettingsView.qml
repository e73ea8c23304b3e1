pragma ComponentBehavior: Bound
// The drop-in theme editor on the shared theme. Embedded: the bare section
// stack for a host that scrolls. In a narrow, width-clamped column
// (`compactPickers`): the stack scrolls by itself, 20 inside, with menus
// in place of segmented pickers. Otherwise, as a full page: the theme
// studio, which the page builds on. Only the chosen form is built.
//   ThemeSettingsView { embedded: true; showPreview: false }
import QtQuick
import QtQuick.Controls.Basic as B
import Orvia.themesettings

Item {
    id: page

    property bool embedded: false
    property bool showPreview: true
    property bool compactPickers: false

    readonly property int mode: embedded ? 0 : compactPickers ? 1 : 2
    readonly property Item sections: embeddedStack.count > 0 ? embeddedStack.itemAt(0) : null

    implicitWidth: sections ? sections.implicitWidth : 520
    implicitHeight: sections ? sections.implicitHeight : 700

    Repeater {
        id: embeddedStack
        model: page.mode === 0 ? 1 : 0
        delegate: ThemeSectionStack {
            objectName: "sections"
            width: page.width
            showPreview: page.showPreview
            compactPickers: page.compactPickers
        }
    }
    Repeater {
        model: page.mode === 1 ? 1 : 0
        delegate: B.ScrollView {
            id: scroller
            objectName: "scroller"
            width: page.width
            height: page.height
            contentWidth: availableWidth
            contentHeight: scrolledStack.implicitHeight + 40
            B.ScrollBar.vertical.policy: B.ScrollBar.AlwaysOn
            ThemeSectionStack {
                id: scrolledStack
                x: 20
                y: 20
                width: scroller.availableWidth - 40
                showPreview: page.showPreview
                compactPickers: true
            }
        }
    }
    Repeater {
        model: page.mode === 2 ? 1 : 0
        delegate: ThemeStudio {
            objectName: "studio"
            width: page.width
            height: page.height
        }
    }
}
