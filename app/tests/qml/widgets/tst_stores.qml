import QtQuick
import QtTest
import Orvia.platform
import Kelvaro.Preferences

// The stores as QML sees them: the one accent store and the one protected
// folders store are singletons, the Never Scan store is made by its holder,
// and the name field's rules ("  Taxes  " adds "Taxes", "Photos/2019" is
// refused, spaces alone leave "Add Name" off) live in the store.
Item {
    CustomExcludes {
        id: excludes
    }

    TestCase {
        name: "Stores"

        function init() {
            UserDefaults.remove("customExcludes")
            UserDefaults.remove("protectedFolders")
        }

        function test_accentSingleton() {
            compare(ThemeStore.name, "Mint")
            compare(String(ThemeStore.darkColor), "#22d3a7")
            compare(String(ThemeStore.lightColor), "#0e8a6c")
            compare(ThemeStore.themes().length, 9)
        }

        function test_neverScanNames() {
            verify(excludes.add("  Taxes  "))
            compare(excludes.rules, ["Taxes"])
            verify(!excludes.add("Photos/2019"))
            compare(excludes.rules, ["Taxes"])
            verify(!excludes.hasNameText("   "))
            verify(excludes.hasNameText(" Taxes "))
            excludes.remove("Taxes")
            compare(excludes.rules, [])
            compare(excludes.addChosen(["/srv/old ", "/srv/old//", "Taxes"]), 2)
            compare(excludes.rules, ["/srv/old ", "/srv/old"])
            excludes.remove("/srv/old ")
            excludes.remove("/srv/old")
        }

        function test_protectedFoldersSingleton() {
            verify(ProtectedFolders.add("/data/photos/ "))
            compare(ProtectedFolders.folders, ["/data/photos"])
            compare(UserDefaults.value("protectedFolders"), ["/data/photos"])
            verify(!ProtectedFolders.add("photos"))
            // A picked folder is taken as named: its name may end in a space.
            compare(ProtectedFolders.addChosen(["/data/raw ", "/data/raw/", "/data/photos", "rel"]), 2)
            compare(ProtectedFolders.folders, ["/data/photos", "/data/raw ", "/data/raw"])
            UserDefaults.setValue("protectedFolders", ["/elsewhere"])
            compare(ProtectedFolders.folders, ["/elsewhere"])
        }
    }
}
