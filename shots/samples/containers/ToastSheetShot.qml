// Every toast kind on every surface: rows info, success, warning, error;
// columns glass, material, floater, tinted. The first column carries a copy
// button, the last an accent.
pragma ComponentBehavior: Bound
import QtQuick
import Orvia

WallpaperStage {
    width: 1420
    height: 420

    Grid {
        x: 20; y: 20
        columns: 4
        columnSpacing: 20
        rowSpacing: 24
        Repeater {
            model: 16
            delegate: Toast {
                id: cell
                required property int index
                readonly property int kindValue: [ToastKind.Info, ToastKind.Success, ToastKind.Warning, ToastKind.Error][Math.floor(index / 4)]
                readonly property int surfaceValue: [ToastSurface.Glass, ToastSurface.Material, ToastSurface.Floater, ToastSurface.Tinted][index % 4]
                width: 330
                toast: Toasts.make(cell.kindValue, Toasts.kindTitle(cell.kindValue) + " on " + ["glass", "material", "floater", "tinted"][index % 4],
                                   "Quote Q-2026-014", index % 4 === 0 ? "doc.on.doc" : undefined, "Q-2026-014")
                style.surface: cell.surfaceValue
            }
        }
    }
}
