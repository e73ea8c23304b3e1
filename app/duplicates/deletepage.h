// The words the duplicate pages hand their delete runs, for files or for
// folders: the progress line, the report's sentences and the failure.
#pragma once

#include "deleterun.h"
#include "duplicatetexts.h"

namespace kelvaro::app {

DeletePage duplicateDeletePage(duptexts::DeleteItems items);

}  // namespace kelvaro::app
