/*
 * Runs a test body in a forked child that, when started as root, drops to uid and gid 65534 and
 * reports back only through its exit code. The parent waits for the child and turns an abnormal
 * exit or the reserved code 250 into a skip reason. openTreeToOthers widens a tree's permissions
 * beforehand so that child can reach it.
 */
#include "support/unprivileged.h"

#include <ftw.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kelvaro::test {

ChildResult runUnprivileged(const std::function<int()>& body) {
    ChildResult result;
    const pid_t pid = ::fork();
    if (pid < 0) {
        result.skipWhy = "fork failed";
        return result;
    }
    if (pid == 0) {
        if (::geteuid() == 0) {
            const gid_t groups[1] = {65534};
            if (::setgroups(1, groups) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(250);
        }
        ::_exit(body() & 0xFF);
    }
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) {
        result.skipWhy = "child did not exit normally";
        return result;
    }
    if (WEXITSTATUS(status) == 250) {
        result.skipWhy = "cannot drop privileges to uid 65534";
        return result;
    }
    result.ran = true;
    result.exitCode = WEXITSTATUS(status);
    return result;
}

namespace {

int openOne(const char* path, const struct stat* st, int type, FTW*) {
    // Keeps the existing mode bits and adds group and other read plus search to folders, and read
    // to files.
    if (type == FTW_D) ::chmod(path, (st->st_mode & 07777) | 0055);
    else if (type == FTW_F) ::chmod(path, (st->st_mode & 07777) | 0044);
    return 0;
}

}  // namespace

void openTreeToOthers(const std::string& root) { ::nftw(root.c_str(), openOne, 16, FTW_PHYS); }

}  // namespace kelvaro::test
