// The catalogue entries of the containers' files.
#pragma once

#include "componentspec.h"

namespace orvia {

const QList<ComponentSpec>& workstationSpecs();        // split, readable column, left column
const QList<ComponentSpec>& customizableStackSpecs();  // CustomizableStack
const QList<ComponentSpec>& workspacePanelSpecs();     // island, panel surface
const QList<ComponentSpec>& toastSpecs();              // Toast, toastOverlay()
const QList<ComponentSpec>& welcomeGateSpecs();        // GlassWelcomeGate

}  // namespace orvia
