// Runs a piece of a test in a child process that has dropped to the
// unprivileged user nobody (uid and gid 65534), for checks that root defeats.
#pragma once

#include <functional>
#include <string>

namespace kelvaro::test {

struct ChildResult {
    bool ran = false;      // false: the child could not fork or drop privileges
    int exitCode = -1;     // the body's return value when it ran
    std::string skipWhy;   // why it did not run
};

// Forks; the child drops to uid/gid 65534 (when running as root; otherwise it
// keeps the current user) and exits with `body()`'s value. The body must not
// use GoogleTest assertions: it reports through its return value.
ChildResult runUnprivileged(const std::function<int()>& body);

// Lets everyone read and search `root` and everything below it (links not
// followed), so the unprivileged child can reach a test tree.
void openTreeToOthers(const std::string& root);

}  // namespace kelvaro::test
