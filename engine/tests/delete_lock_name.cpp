// Gives every test program a delete lock of its own before main() runs:
// ctest runs the test programs at once, as one user, and with the account's
// one lock one program's delete would refuse another's. Forked children keep
// their parent's, so a test's two processes still share one.
#include "cleanup/delete_lock.h"

#include <string>
#include <unistd.h>

namespace {

const bool g_ownDeleteLock = [] {
    kelvaro::engine::detail::setDeleteLockSuffix("-test-" + std::to_string(::getpid()));
    return true;
}();

}  // namespace
