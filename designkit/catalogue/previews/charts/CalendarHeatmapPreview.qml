// Catalogue preview: the calendar demo.
import QtQuick
import Orvia

CalendarHeatmapDemo {}
