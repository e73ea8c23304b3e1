#include "api/run_common.h"

namespace kelvaro::engine {

WalkSettings walkSettings(Options& options, ScanMode mode) {
    WalkSettings walk;
    walk.progress = &options.progress;
    walk.threads = options.threads;
    walk.includeHidden = options.includeHidden;
    walk.stayOnVolume = options.stayOnVolume;
    walk.opener = options.folderOpener;
    if (mode != ScanMode::DiskSpace) {
        walk.minSize = options.minSize;
        walk.maxSize = options.maxSize;
        walk.followSymlinks = options.followSymlinks;
    }
    if (mode != ScanMode::FolderCompare) {
        walk.excludeNames = options.excludeNames;
        walk.excludePaths = options.excludePaths;
        walk.skipPhotoLibraries = options.skipPhotoLibraries;
        walk.skipCredentials = options.skipCredentials;
    }
    // A disk-space scan still lists build output: its sizes are what the
    // scan is for.
    walk.ignoreBuildOutput = mode == ScanMode::Duplicates && options.ignoreBuildOutput;
    return walk;
}

void configureDuplicateScan(DuplicateScan& scan, Options& options) {
    scan.walk = walkSettings(options, ScanMode::Duplicates);
    scan.quickHashBytes = options.quickHashBytes;
    scan.useSha256 = options.useSha256;
    scan.analyzeDirs = options.analyzeDirs;
}

CompareSettings compareSettings(Options& options) {
    CompareSettings settings;
    settings.walk = walkSettings(options, ScanMode::FolderCompare);
    return settings;
}

}  // namespace kelvaro::engine
