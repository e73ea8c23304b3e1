// The workspace on its breakdown section: the volume header, the largest
// folders and files, one folder in the cleanup tray.
ScanShot {
    id: shot
    onScanned: {
        shot.model.sections.section = "breakdown"
        shot.model.toggleTray(shot.model.breakdown.largestFoldersList.at(1))
        shot.ready = true
    }
}
