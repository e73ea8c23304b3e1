// The catalogue's preset grid: the four shipped bubble looks.
import QtQuick
import Orvia.chat

ChatBubblePresetGrid {
    presets: Chat.presetPairs()
}
