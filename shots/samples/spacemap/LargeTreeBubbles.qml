// The large tree as bubbles.
import QtQuick

LargeTreeShot { mapStyle: "bubbles" }
