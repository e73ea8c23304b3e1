// Gives every test program its own runtime and cache folders before main()
// runs: the engine keeps the account's one delete lock there, and ctest runs
// the test programs at once, as one user, so with shared folders one
// program's delete would refuse another's.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace {

struct UserFolders {
    std::string base;
    pid_t owner = ::getpid();

    UserFolders() {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/kelvaro-engine-test-XXXXXX";
        if (::mkdtemp(pattern.data()) == nullptr) return;
        base = pattern;
        for (const char* name : {"run", "cache"}) ::mkdir((base + "/" + name).c_str(), 0700);
        ::setenv("XDG_RUNTIME_DIR", (base + "/run").c_str(), 1);
        ::setenv("XDG_CACHE_HOME", (base + "/cache").c_str(), 1);
    }
    ~UserFolders() {
        // Forked children of a test end with _exit and never get here; a
        // child that does must not take the folders from its parent.
        if (base.empty() || ::getpid() != owner) return;
        std::error_code ignored;
        std::filesystem::remove_all(base, ignored);
    }
};

const UserFolders g_userFolders;

}  // namespace
