// Catalogue preview: the calendar demo.
import QtQuick
import Orvia.catalogue

CalendarHeatmapDemo {}
