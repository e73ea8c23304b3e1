// The toast's catalogue preview: "Saved" with its quote number, standard
// look, its close button doing nothing.
import QtQuick
import Orvia.containers

Toast {
    toast: Toasts.make(ToastKind.Success, "Saved", "Quote Q-2026-014")
}
