import QtQuick
import QtTest
import Orvia.platform
import Kelvaro

// Both modules load in a screen test, with the kit's platform types at hand.
TestCase {
    name: "Modules"

    function test_platformTypesLoad() {
        verify(Formatters !== undefined)
    }
}
