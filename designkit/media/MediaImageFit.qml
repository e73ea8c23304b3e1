// An image the host holds, whole and scaled to fit, letterboxed as needed.
//   MediaImageFit { image: item.image }
import QtQuick
import Orvia.media

PlatformImage {
    mode: "fit"
    implicitWidth: 320
    implicitHeight: 240
}
