// Names and summaries as the catalogue shows them; code samples in our QML.
#include "fractalspecs.h"

namespace orvia {

namespace {
ComponentSpec spec(const char* name, const char* summary, const char* code, double height, const char* preview) {
    return ComponentSpec::fromUtf8(name, ComponentCategory::Fractals, summary, code, height, true, preview);
}
}  // namespace

const QList<ComponentSpec>& mandelbrotSpecs() {
    static const QList<ComponentSpec> specs{
        spec("ThemedMandelbrot",
             "Themeable escape-time Mandelbrot, built benchmark-first: drag to pan, pinch / double-click to zoom, "
             "hover for the coordinate. Escape field cached by geometry so palette animation is free; DoubleDouble "
             "perturbation deep zoom to ~10\u00b2\u2078. Presets: 7 named + curatedPresets for pickers. PatternRoom: "
             "Fractals \u203a Mandelbrot.",
             "MandelbrotStats { id: stats }\n"
             "ThemedMandelbrot {\n"
             "    Component.onCompleted: applyPreset(\"Seahorse Valley\")\n"
             "    threads: 0; cardioidCheck: true\n"
             "    renderScale: 1.0; stats: stats; palette: \"Ocean\"\n"
             "}",
             220, "qrc:/qt/qml/Orvia/fractals/previews/MandelbrotPreview.qml"),
    };
    return specs;
}

const QList<ComponentSpec>& juliaSpecs() {
    static const QList<ComponentSpec> specs{
        spec("ThemedJulia",
             "The Mandelbrot's twin: c is fixed (params.juliaC) and z\u2080 is the pixel, so animating c MORPHS the "
             "set continuously. Same gestures, perturbation and palettes; JuliaRenderer.presets (Dendrite, Rabbit, "
             "San Marco, Siegel Disk, Spiral, Galaxy, Cauliflower). PatternRoom: Fractals \u203a Julia.",
             "ThemedJulia { juliaCx: -0.8; juliaCy: 0.156      // the constant c\n"
             "              palette: \"Violet\" }",
             220, "qrc:/qt/qml/Orvia/fractals/previews/JuliaPreview.qml"),
    };
    return specs;
}

const QList<ComponentSpec>& sierpinskiSpecs() {
    static const QList<ComponentSpec> specs{
        spec("ThemedSierpinski",
             "Zoomable Sierpinski triangle: a per-pixel MEMBERSHIP test (cheaper than escape-time) that zooms "
             "forever on exact self-similarity, DoubleDouble to ~1e30. Reuses MandelbrotParameters (maxIterations = "
             "detail depth) and MandelbrotPalette. PatternRoom: Fractals \u203a Sierpinski.",
             "ThemedSierpinski {     // opens at the triangle's home window\n"
             "    precision: \"auto\"; palette: \"Ocean\"\n"
             "}",
             220, "qrc:/qt/qml/Orvia/fractals/previews/SierpinskiPreview.qml"),
    };
    return specs;
}

const QList<ComponentSpec>& fractalAmbientSpecs() {
    static const QList<ComponentSpec> specs{
        spec("FractalAmbient",
             "Self-driving fractal screensaver (FractalKind .mandelbrot / .sierpinski): dives through a sequence of "
             "coordinates with an exponential zoom while the palette flows, fading through black at each loop. "
             ".fractalCover(active:kind:) drapes it over a view (idle / unfocused window); MandelbrotAmbient + "
             ".mandelbrotCover are the Mandelbrot-only forms. PatternRoom: Ambient \u203a Fractal Ambient.",
             "FractalAmbient { kind: \"sierpinski\"; diveDuration: 45; palette: \"Spectrum\" }\n"
             "FractalCover { active: !Window.active; kind: \"mandelbrot\" }",
             170, nullptr),
    };
    return specs;
}

const QList<ComponentSpec>& fractalFilmSpecs() {
    static const QList<ComponentSpec> specs{
        spec("FractalFilm \u00b7 FractalFilmPlayer",
             "Precompute a dive once, play it back smooth: record() stores the escape FIELDS (Float16) frame by "
             "frame, and the player colourizes each live so the palette still animates. Built-in paths: "
             "sierpinskiLoopPath() (seamless) and mandelbrotDivePath(). exportVideo(to:palette:themeColors:\u2026) "
             "bakes a looping H.264 .mov. PatternRoom: Ambient \u203a Fractal Film.",
             "FractalFilmRecorder { id: recorder; kind: \"sierpinski\"; filmWidth: 1280; filmHeight: 720\n"
             "                      frameCount: 240; detailDepth: 46; loopFade: false }\n"
             "// recorder.record() \u2192 progress 0\u20261, then recorder.hasFilm\n"
             "FractalFilmPlayer { recorder: recorder; palette: \"Ocean\" }\n"
             "// recorder.exportVideo(path, \"Ocean\")",
             170, nullptr),
    };
    return specs;
}

}  // namespace orvia
