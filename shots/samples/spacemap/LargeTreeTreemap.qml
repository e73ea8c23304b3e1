// The large tree as a treemap.
import QtQuick

LargeTreeShot { mapStyle: "treemap" }
