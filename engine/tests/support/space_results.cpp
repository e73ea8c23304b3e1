/*
 * Makes disk-space results files for tests in two ways. writeSpaceResults builds the space tree
 * from a fixture's synthetic records, and scanSpaceResults builds it from a real walk of a root;
 * both hand the tree to the results writer. spaceItemId looks up item ids through space_children,
 * and withoutTimes blanks out time values so answers can be compared.
 */
#include "support/space_results.h"

#include "space/space_tree_build.h"
#include "store/results_writer.h"
#include "walk/walker.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <regex>

namespace kelvaro::test {

using namespace kelvaro::engine;

bool writeSpaceResults(const SpaceFixture& fixture, const std::string& resultsPath) {
    space::SpaceTree tree;
    // No root is passed, so fixture paths are used as they stand; the scan path passes its root
    // instead.
    if (space::buildSpaceTree(fixture.files, fixture.folders, fixture.skips, fixture.excluded, fixture.errors,
                              std::nullopt, tree) != space::SpaceBuildStatus::Ok)
        return false;
    // The volume fields are set after the build, so the writer sees the fixture's values.
    tree.mount = fixture.mount;
    tree.volumeTotal = fixture.volumeTotal;
    tree.volumeFree = fixture.volumeFree;
    tree.volumeAvailable = fixture.volumeAvailable;
    ResultsWriterInput input;
    // Only the two totals are filled in; every other writer input keeps its default.
    input.totals.filesScanned = tree.totals.files;
    input.totals.bytesScanned = tree.totals.logical;
    input.spaceTree = &tree;
    return writeResultsFile(resultsPath, input) == EngineError::None;
}

bool scanSpaceResults(const std::string& root, const std::string& resultsPath) {
    const uint64_t startedAt = scanStartNanos();
    WalkState walk;
    walk.folderTree = true;
    walk.foldHardLinks = true;
    walk.includeHidden = true;
    // finishWalk runs only after walkTrees succeeds.
    if (walkTrees(walk, root) != EngineError::None || finishWalk(walk) != EngineError::None) return false;
    space::SpaceTree tree;
    const bool built = space::buildSpaceTree(walk.files, walk.folders, walk.skips, walk.excluded, walk.errors,
                                             std::string_view(root), tree) == space::SpaceBuildStatus::Ok;
    ResultsWriterInput input;
    input.spaceTree = &tree;
    input.startedAtNs = startedAt;
    // A failed build skips the writer. freeWalk runs whether or not writing happened.
    const bool written = built && writeResultsFile(resultsPath, input) == EngineError::None;
    freeWalk(walk);
    return written;
}

kv_results* openSpaceResults(const std::string& resultsPath, const char* rootsJson) {
    return open_results(resultsPath.c_str(), rootsJson);
}

uint64_t spaceItemId(kv_results* results, const std::string& root, const std::string& relative, const char* kind) {
    using nlohmann::json;
    const std::string query = json{{"path", root + "/" + relative}}.dump();
    if (std::string(kind) == "dir") {
        const char* answer = space_children(results, query.c_str());
        EXPECT_NE(answer, nullptr) << relative;
        // A null answer has already been recorded as a failure, and 0 is returned.
        return answer ? json::parse(answer)["node"]["id"].get<uint64_t>() : 0;
    }
    // A file: find it among its folder's children.
    const size_t slash = relative.rfind('/');
    // The folder part of `relative`: "a/b/c.txt" gives "/a/b", and "c.txt" gives "", which lists
    // the root itself.
    const std::string folder = slash == std::string::npos ? "" : std::string("/").append(relative, 0, slash);
    // Only the first group's items are searched, up to 500 of them, so a file outside those is
    // reported as missing.
    const char* answer = space_children(results, json{{"path", root + folder}, {"limit", 500}}.dump().c_str());
    EXPECT_NE(answer, nullptr) << relative;
    if (answer) {
        const json listing = json::parse(answer);
        for (const auto& item : listing["groups"][0]["items"])
            if (item["path"] == root + "/" + relative) return item["id"].get<uint64_t>();
    }
    ADD_FAILURE() << "no file " << relative;
    return 0;
}

std::string withoutTimes(std::string_view answer) {
    // For example, "current":-12 becomes "current":0. Only an integer directly after the colon
    // matches.
    static const std::regex times("\"(generated_at|current|previous)\":-?[0-9]+");
    return std::regex_replace(std::string(answer), times, "\"$1\":0");
}

}  // namespace kelvaro::test
