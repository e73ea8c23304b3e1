// The wallpaper card as the catalogue shows it: 340 wide; its tiles are
// buttons that say when they are selected.
import QtQuick
import QtTest
import Orvia

TestCase {
    id: testCase
    name: "MobileWallpaperCard"
    width: 400
    height: 500
    when: windowShown
    visible: true

    Component {
        id: previewComponent
        MobileWallpaperCardPreview {}
    }

    property int kindBefore
    function init() {
        testCase.kindBefore = AppTheme.wallpaperKind
    }
    function cleanup() {
        AppTheme.wallpaperKind = testCase.kindBefore
    }

    function test_previewWidthAndTiles() {
        AppTheme.wallpaperKind = WallpaperKind.None
        const card = createTemporaryObject(previewComponent, testCase)
        waitForRendering(card)
        compare(card.width, 340)
        const photos = findChild(card, "mobiletheme.wallpaper.photos")
        compare(photos.Accessible.role, Accessible.Button)
        compare(photos.Accessible.selected, false)
        const none = photos.parent.children[0]
        compare(none.Accessible.role, Accessible.Button)
        compare(none.Accessible.name, "No wallpaper")
        compare(none.Accessible.selected, true)
        AppTheme.wallpaperKind = WallpaperKind.Gradient
        compare(none.Accessible.selected, false)
    }
}
