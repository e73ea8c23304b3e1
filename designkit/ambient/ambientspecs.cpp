// Names and summaries as the catalogue shows them; code samples in our QML.
#include "ambientspecs.h"

namespace orvia {

namespace {
using C = ComponentCategory;
ComponentSpec spec(const char* name, const char* summary, const char* code, const char* preview)
{
    return ComponentSpec(QString::fromUtf8(name), C::Ambient, QString::fromUtf8(summary), QString::fromUtf8(code),
                         170, true, preview ? QUrl(QString::fromUtf8(preview)) : QUrl());
}
}  // namespace

const QList<ComponentSpec>& ambientBackdropSpecs()
{
    static const QList<ComponentSpec> specs{
        spec("OrviaBackdrop",
             "The glass test/demo surfaces \u2014 aurora, sunset, ocean, sigil, grid, photo. Glass is invisible "
             "over flat grey; render it over one of these.",
             "SigilBackdrop {}", "qrc:/qt/qml/Orvia/ambient/SigilBackdrop.qml"),
        spec("AnimatedGradient", "Slow hue-drifting gradient \u2014 motion under glass without layout churn.",
             "AnimatedGradient { kind: OrviaBackdrop.Aurora }",
             "qrc:/qt/qml/Orvia/ambient/AnimatedGradient.qml"),
        spec("GridPattern", "High-contrast checker for judging glass blur and refraction precisely.",
             "GridPattern {}", nullptr),
    };
    return specs;
}

}  // namespace orvia
