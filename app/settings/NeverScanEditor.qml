// The Never Scan rules of the settings form.
import QtQuick
import Kelvaro

SettingsSection {
    header: "Never Scan"
    footer: "Folders, files and names that every scan skips, in addition to the built-in exclusions (build folders, credentials, app libraries such as Photos and Steam games, other disks). A folder is skipped with everything inside it, and a name matches any file or folder with exactly that name."
}
