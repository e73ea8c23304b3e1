// The catalogue's wallpaper card, at the phone editor's width of 340.
import QtQuick
import Orvia.wallpaper

MobileWallpaperCard {
    width: 340
}
