// The catalogue entries of the chat files.
#pragma once

#include "componentspec.h"

namespace orvia {

// ChatBubble, ChatBubbleStyle presets, ChatComposer, ChatComposerStyle.
const QList<ComponentSpec>& chatSpecs();
// AgentChatPanel, then the place-card sheet recipe.
const QList<ComponentSpec>& agentChatPanelSpecs();
// AgentWorkbench.
const QList<ComponentSpec>& agentWorkbenchSpecs();

}  // namespace orvia
