// A recorded Sierpinski loop (48 frames, 320 x 180, loop fade) played at
// its middle frame, stretched to the view.
import QtQuick
import Orvia

FractalFilmPlayer {
    fixedTime: 1.0
    recorder: FractalFilmRecorder {
        id: recorder
        kind: "sierpinski"
        filmWidth: 320
        filmHeight: 180
        frameCount: 48
        loopFade: true
        Component.onCompleted: recorder.record()
    }
}
