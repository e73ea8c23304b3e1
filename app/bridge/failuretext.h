// The one text a failed piece of engine work shows on every screen.
#pragma once

#include <QString>

#include <exception>

namespace kelvaro::app {

// The description of a failure as the screens show it: the bridge's own
// text, or the decoder's detail after "Could not read the scan result: ".
QString failureText(std::exception_ptr error);

}  // namespace kelvaro::app
