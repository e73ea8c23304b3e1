#include "api/run_common.h"

#include "walk/entry_rules.h"

#include <iterator>

namespace kelvaro::engine {

ByteStringList excludedNames(const Options& options, bool duplicateScan) {
    ByteStringList names;
    if (duplicateScan && options.ignoreBuildOutput)
        names.insert(names.end(), std::begin(kDefaultIgnoredNames), std::end(kDefaultIgnoredNames));
    if (options.skipCredentials) names.insert(names.end(), std::begin(kCredentialNames), std::end(kCredentialNames));
    names.insert(names.end(), options.excludeNames.begin(), options.excludeNames.end());
    return names;
}

void configureDuplicateScan(DuplicateScan& scan, Options& options, const ByteStringList& names) {
    scan.minSize = options.minSize;
    scan.maxSize = options.maxSize;
    scan.quickHashBytes = options.quickHashBytes;
    scan.threads = options.threads;
    scan.includeHidden = options.includeHidden;
    scan.followSymlinks = options.followSymlinks;
    scan.useSha256 = options.useSha256;
    scan.ignoreBuildOutput = options.ignoreBuildOutput;
    scan.stayOnVolume = options.stayOnVolume;
    scan.skipPhotoLibraries = options.skipPhotoLibraries;
    scan.analyzeDirs = options.analyzeDirs;
    scan.excludeNames = names;
    scan.excludePaths = options.excludePaths;
    scan.progress = &options.progress;
}

}  // namespace kelvaro::engine
