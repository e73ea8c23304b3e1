import QtQuick
import Orvia.mobile

GlassProgressPill {
    label: "Uploading…"
    progress: 0.64
}
