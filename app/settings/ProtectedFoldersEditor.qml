// The protected folders of the settings form.
import QtQuick
import Kelvaro

SettingsSection {
    header: "Protected Folders"
    footer: "Included in scans but never deleted, whether by Select All, by ticking a file or as part of a folder. The system, applications, app data, .git and app packages are always protected; add your own, such as a masters drive or an archive. Changes apply the next time results open."
}
