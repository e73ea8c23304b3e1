// The catalogue's preset grid: the four shipped bubble looks.
import QtQuick
import Orvia.chat
import Orvia.catalogue

ChatBubblePresetGrid {
    presets: Chat.presetPairs()
}
