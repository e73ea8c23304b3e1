// The settings store takes script objects and arrays from QML and gives back
// the same lists and maps; a value it cannot keep leaves the key as it was.
import QtQuick
import QtTest
import Orvia

TestCase {
    name: "UserDefaultsFromQml"

    readonly property string key: "tst.userdefaults.fromQml"

    function cleanup() {
        UserDefaults.remove(key)
    }

    function test_scriptValuesRoundTrip_data() {
        return [
            { tag: "object", value: { width: 40, title: "Name" } },
            { tag: "empty object", value: {} },
            { tag: "array", value: ["stats", "hero", "feed"] },
            { tag: "empty array", value: [] },
            { tag: "array of objects", value: [{ width: 40 }, { width: 50, hidden: true }] },
            { tag: "nested", value: { order: [3, 1, 2], inner: { ratio: 2.5, names: ["a", "b"] } } },
        ]
    }

    function test_scriptValuesRoundTrip(row) {
        UserDefaults.setValue(key, row.value)
        verify(UserDefaults.contains(key))
        compare(UserDefaults.value(key), row.value)
    }

    function test_unstorableValueLeavesTheKey() {
        UserDefaults.setValue(key, { kept: true })
        UserDefaults.setValue(key, Qt.point(1, 2))
        compare(UserDefaults.value(key), { kept: true })
    }
}
