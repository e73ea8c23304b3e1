import QtQuick
import QtTest
import Orvia.platform

// The kit's platform module loads in a screen test, its types at hand.
TestCase {
    name: "Modules"

    function test_platformTypesLoad() {
        verify(Formatters !== undefined)
    }
}
