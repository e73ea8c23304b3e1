// Walker test helpers: read a finished walk back as sorted relative texts.
#pragma once

#include "walk/walker.h"

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace kelvaro::test {

// The paths of `records` below `root` ("" for the root itself), sorted.
template <typename Record>
std::vector<std::string> relativePaths(const std::vector<Record>& records, const std::string& root) {
    std::vector<std::string> out;
    for (const Record& r : records) {
        std::string p(r.path);
        if (p.compare(0, root.size(), root) == 0) p = p.size() > root.size() ? p.substr(root.size() + 1) : "";
        out.push_back(p);
    }
    std::sort(out.begin(), out.end());
    return out;
}

// relative path -> "reason" or "reason/folder".
std::map<std::string, std::string> skipTable(const engine::WalkState& state, const std::string& root);

// Walks `root` with `state` and finishes the walk; returns walkTrees' error.
engine::EngineError walkAndFinish(engine::WalkState& state, const std::string& root);

// Creates the folders of `relative` below `base` one by one relative to their
// parent's descriptor, so the path may exceed PATH_MAX. Returns base/relative.
std::string makeDeepDir(const std::string& base, const std::string& relative);

// Removes everything below `base` (and base itself) through descriptors,
// for trees whose paths exceed PATH_MAX.
void removeDeepTree(const std::string& base);

// Runs `body` in a forked child and returns the text it produced; nothing
// when `body` gave nothing (it could not set up what it needed) or the child
// failed, with `why` set to `cannot` or to a failure text.
std::optional<std::string> runInChild(const std::function<std::optional<std::string>()>& body,
                                      const std::string& cannot, std::string& why);

// Runs `body` in a child process as an unprivileged user: uid and gid 65534
// when the tests run as root, else the current user. Returns the text `body`
// produced, or nothing when the child could not drop its privileges (then
// `why` says so). The parent's threads do not run in the child.
std::optional<std::string> runUnprivileged(const std::function<std::string()>& body, std::string& why);

// When running as root, hands `path` and everything below it to uid/gid
// 65534 (links themselves, never their targets) so the child above may write.
void giveToUnprivileged(const std::string& path);

}  // namespace kelvaro::test
