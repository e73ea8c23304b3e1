// The workspace on its suggestions section: build output chosen, with its
// folder and the explanation.
ScanShot {
    id: shot
    onScanned: {
        shot.model.sections.section = "suggestions"
        shot.ready = true
    }
}
