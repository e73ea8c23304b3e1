// The disk-space start form with the sample tree's folder chosen.
ScanShot {
    autoScan: false
    ready: true
}
