// The workspace on its history section after two scans of the same folder,
// the tree changed between them: what grew and what shrank.
ScanShot {
    id: shot
    onScanned: scans => {
        if (scans === 1) {
            shot.sample.changeTree()
            shot.sample.scan()
            return
        }
        shot.model.sections.section = "history"
        shot.ready = true
    }
}
