// Catalogue preview: the calendar demo.
import QtQuick

CalendarHeatmapDemo {}
