// The composer's send rule, controls, fits-first choice and pill forms.
#include "composerrules.h"

namespace orvia::composer {

bool canSend(const QString& draft) { return !draft.trimmed().isEmpty(); }

// Only streaming changes the controls; hasSteer is ignored while idle.
ComposerControls controls(bool streaming, bool hasSteer) {
    if (!streaming) return ComposerControls::Send;
    return hasSteer ? ComposerControls::StopAndSteer : ComposerControls::Stop;
}

// A blank draft never acts; while streaming, Return steers when a steer action exists and
// otherwise does nothing, so a send cannot start mid-stream.
ComposerAction submit(const QString& draft, bool streaming, bool hasSteer) {
    if (!canSend(draft)) return ComposerAction::Nothing;
    if (streaming) return hasSteer ? ComposerAction::Steer : ComposerAction::Nothing;
    return ComposerAction::Send;
}

// Widths are tried in list order. Example: widths {300, 200, 120} with 150 available gives 2; with
// 100 available none fits and the last index, 2, comes back; an empty list gives -1.
int firstFitting(const QList<double>& widths, double available) {
    for (int i = 0; i < widths.size(); ++i) {
        if (widths.at(i) <= available) return i;
    }
    return static_cast<int>(widths.size()) - 1;
}

// A tap action wins over menu content.
PillForm pillForm(bool hasMenu, bool hasTap) {
    if (hasTap) return PillForm::Button;
    return hasMenu ? PillForm::Menu : PillForm::Decoration;
}

}  // namespace orvia::composer
