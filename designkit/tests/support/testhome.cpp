// Linked into every test and benchmark program: the user folders are
// isolated before main() runs.
#include "testhome.h"

namespace {
const bool kUserFoldersIsolated = orvia::test::isolateUserFolders();
}  // namespace
