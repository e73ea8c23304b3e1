import QtQuick
import Orvia.mobile

GlassActionRow {
    width: 320
    actions: [
        { title: "Add Stop", systemImage: "plus", prominent: true },
        { title: "Call", systemImage: "phone.fill" },
        { title: "Website", systemImage: "safari.fill" },
    ]
}
