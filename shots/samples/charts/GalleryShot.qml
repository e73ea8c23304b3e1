// The chart gallery on the window background.
import QtQuick
import Orvia

Rectangle {
    color: AppTheme.windowBackground
    ThemedChartGallery { anchors.fill: parent }
}
