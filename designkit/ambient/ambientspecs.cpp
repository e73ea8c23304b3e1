// Names and summaries as the catalogue shows them; code samples in our QML.
#include "ambientspecs.h"

namespace orvia {

namespace {
using C = ComponentCategory;
ComponentSpec spec(const char* name, const char* summary, const char* code, const char* preview) {
    return ComponentSpec::fromUtf8(name, C::Ambient, summary, code, 170, true, preview);
}
}  // namespace

const QList<ComponentSpec>& ambientBackdropSpecs() {
    static const QList<ComponentSpec> specs{
        spec("OrviaBackdrop",
             "The glass test/demo surfaces \u2014 aurora, sunset, ocean, sigil, grid, photo. Glass is invisible "
             "over flat grey; render it over one of these.",
             "OrviaBackdropView { kind: OrviaBackdrop.Sigil }",
             "qrc:/qt/qml/Orvia/ambient/previews/OrviaBackdropPreview.qml"),
        spec("AnimatedGradient", "Slow hue-drifting gradient \u2014 motion under glass without layout churn.",
             "AnimatedGradient { kind: OrviaBackdrop.Aurora }",
             "qrc:/qt/qml/Orvia/ambient/previews/AnimatedGradientPreview.qml"),
        spec("GridPattern", "High-contrast checker for judging glass blur and refraction precisely.", "GridPattern {}",
             "qrc:/qt/qml/Orvia/ambient/previews/GridPatternPreview.qml"),
    };
    return specs;
}

const QList<ComponentSpec>& screensaverSpecs() {
    static const QList<ComponentSpec> specs{
        spec("TorusKnotView",
             "Rotating wireframe torus knot (the Sigil knot) \u2014 level: 0\u20261 makes it breathe with audio.",
             "TorusKnotView { tint: \"cyan\"; level: rms }", "qrc:/qt/qml/Orvia/ambient/previews/TorusKnotPreview.qml"),
        spec("CliffordAttractorView", "Strange-attractor smoke figure, parameters drifting with time and level.",
             "CliffordAttractorView { tint: \"purple\" }",
             "qrc:/qt/qml/Orvia/ambient/previews/CliffordAttractorPreview.qml"),
        spec("LissajousView", "Morphing Lissajous harmonics with a depth-faded trail.",
             "LissajousView { tint: \"#66D4CF\" }   // mint",
             "qrc:/qt/qml/Orvia/ambient/previews/LissajousPreview.qml"),
        spec("OrviaScreensaver",
             "The screensaver set as an enum for pickers and rotators \u2014 .knot, .attractor, .lissajous \u2014 "
             "each rendered by view(tint:level:). PatternRoom: Ambient \u203a Screensavers.",
             "ComboBox { id: saver; model: Screensavers.allRawValues() }\n"
             "ScreensaverView { scene: saver.currentIndex; tint: AppTheme.accent; level: rms }",
             nullptr),
    };
    return specs;
}

}  // namespace orvia
