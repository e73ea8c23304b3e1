import QtQuick
import Orvia

GlassProgressPill {
    label: "Uploading…"
    progress: 0.64
}
