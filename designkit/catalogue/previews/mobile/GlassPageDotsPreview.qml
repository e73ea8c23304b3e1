import QtQuick
import Orvia

GlassPageDots {
    current: 1
    total: 4
}
