// A toolbar row that adapts to its width: the leading and trailing parts in
// one row; if that is too wide, the compact trailing part instead; if still
// too wide, two rows with the trailing part in full. The caller gives the
// trailing part twice, in its full and its compact form:
//
//   AdaptiveToolbar {
//       leading: Text { text: "Results" }
//       trailing: ScanActions {}
//       compactTrailing: ScanActions { compact: true }
//   }
import QtQuick

Item {
    id: toolbar

    // The left part (titles, pickers, filters).
    property Item leading
    // The right part (actions) in full.
    property Item trailing
    // The right part shrunk (icon-only buttons); default none, which skips
    // the compact row.
    property Item compactTrailing

    readonly property real leadingWidth: leading ? leading.implicitWidth : 0
    readonly property real leadingHeight: leading ? leading.implicitHeight : 0
    readonly property real fullWidth: leadingWidth + 10 + (trailing ? trailing.implicitWidth : 0) + 24
    readonly property real compactWidth: compactTrailing ? leadingWidth + 10 + compactTrailing.implicitWidth + 24
                                                         : Infinity
    // 0 one row, 1 one row with the compact trailing part, 2 two rows.
    readonly property int layout: fullWidth <= width ? 0 : compactWidth <= width ? 1 : 2
    readonly property Item shownTrailing: layout === 1 ? compactTrailing : trailing
    readonly property real rowHeight: Math.max(leadingHeight, shownTrailing ? shownTrailing.implicitHeight : 0)

    implicitWidth: fullWidth
    implicitHeight: (layout === 2 ? leadingHeight + 8 + (trailing ? trailing.implicitHeight : 0) : rowHeight) + 16

    Binding { target: toolbar.leading; when: toolbar.leading !== null; property: "parent"; value: toolbar }
    Binding { target: toolbar.leading; when: toolbar.leading !== null; property: "x"; value: 12 }
    Binding {
        target: toolbar.leading
        when: toolbar.leading !== null
        property: "y"
        value: toolbar.layout === 2 ? 8 : 8 + (toolbar.rowHeight - toolbar.leadingHeight) / 2
    }

    Binding { target: toolbar.trailing; when: toolbar.trailing !== null; property: "parent"; value: toolbar }
    Binding {
        target: toolbar.trailing
        when: toolbar.trailing !== null
        property: "visible"
        value: toolbar.layout !== 1
    }
    Binding {
        target: toolbar.trailing
        when: toolbar.trailing !== null
        property: "x"
        value: toolbar.layout === 2 ? 12 : 12 + toolbar.leadingWidth + 10
    }
    Binding {
        target: toolbar.trailing
        when: toolbar.trailing !== null
        property: "y"
        value: toolbar.layout === 2 ? 8 + toolbar.leadingHeight + 8
                                    : 8 + (toolbar.rowHeight - (toolbar.trailing ? toolbar.trailing.implicitHeight : 0)) / 2
    }

    Binding { target: toolbar.compactTrailing; when: toolbar.compactTrailing !== null; property: "parent"; value: toolbar }
    Binding {
        target: toolbar.compactTrailing
        when: toolbar.compactTrailing !== null
        property: "visible"
        value: toolbar.layout === 1
    }
    Binding {
        target: toolbar.compactTrailing
        when: toolbar.compactTrailing !== null
        property: "x"
        value: 12 + toolbar.leadingWidth + 10
    }
    Binding {
        target: toolbar.compactTrailing
        when: toolbar.compactTrailing !== null
        property: "y"
        value: 8 + (toolbar.rowHeight - (toolbar.compactTrailing ? toolbar.compactTrailing.implicitHeight : 0)) / 2
    }
}
