// The one helper that builds a catalogue entry from the UTF-8 texts an
// area's catalogue list is written in.
#pragma once

#include "componentspec.h"

namespace orvia {

// An entry with a preview given as a qrc URL (null: none), the default
// height 170 and the dark scheme unless given.
ComponentSpec componentSpec(const char* name, ComponentCategory category, const char* summary,
                            const char* code, double height = 170, const char* preview = nullptr,
                            bool dark = true);

}  // namespace orvia
