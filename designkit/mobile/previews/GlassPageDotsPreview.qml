import QtQuick
import Orvia.mobile

GlassPageDots {
    current: 1
    total: 4
}
