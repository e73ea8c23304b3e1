// The folder analysis result: identical folder sets and overlapping folder
// pairs, as the results file, the duplicates report and the queries read them.
#pragma once

#include "hash/digest.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kelvaro::engine {

// One folder of an identical set.
struct SetMemberRecord {
    std::string path;
    int64_t newestMtime = 0;      // largest mtime of the subtree files, seconds
    uint64_t skippedEntries = 0;  // entries left out in the folder and below
};

// Two or more folders with the same folder digest; only the topmost of a run
// of nested identical folders is reported.
struct FolderSetRecord {
    uint64_t files = 0;                    // subtree files of one member
    uint64_t bytes = 0;                    // their total size
    uint64_t reclaimable = 0;              // bytes × (count − 1), saturating
    std::vector<SetMemberRecord> members;  // sorted by path
    uint64_t count = 0;                    // members.size(), at least 2
    Digest digest{};
};

enum class OverlapRelation : uint8_t {
    SameContent = 0,  // each side holds only content the other has, both complete
    AInB = 1,         // everything of A is in B
    BInA = 2,         // everything of B is in A
    Overlap = 3,
};

// "same_content", "a_in_b", "b_in_a", "overlap".
constexpr const char* overlapRelationName(OverlapRelation relation) {
    switch (relation) {
    case OverlapRelation::SameContent: return "same_content";
    case OverlapRelation::AInB: return "a_in_b";
    case OverlapRelation::BInA: return "b_in_a";
    case OverlapRelation::Overlap: break;
    }
    return "overlap";
}

// One side of an overlapping pair.
struct OverlapSideRecord {
    std::string path;
    uint64_t files = 0;  // subtree files
    uint64_t bytes = 0;  // their total size
    int64_t newestMtime = 0;
    uint64_t skippedEntries = 0;
    uint64_t identicalCopies = 1;  // size of the identical set this folder belongs to, else 1
    uint64_t sharedFiles = 0;      // subtree files whose content the other side has
    uint64_t sharedBytes = 0;
    uint64_t onlyCount = 0;         // subtree files whose content the other side lacks
    std::vector<std::string> only;  // the smallest of those paths (at most the limit), ascending
    bool complete = false;
};

struct OverlapPairRecord {
    OverlapSideRecord a;  // the side with the smaller path
    OverlapSideRecord b;
    OverlapRelation relation = OverlapRelation::Overlap;
};

struct FolderAnalysis {
    uint64_t dirsAnalyzed = 0;             // folder records handed in
    uint64_t dirsIncomplete = 0;           // of those, folders that are not complete
    std::vector<FolderSetRecord> sets;     // reclaimable descending, then first path
    std::vector<OverlapPairRecord> pairs;  // shared bytes descending, then paths
};

}  // namespace kelvaro::engine
