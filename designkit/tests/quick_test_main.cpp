// Runs every tst_*.qml in tests/qml with the kit's module linked in.
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>

Q_IMPORT_QML_PLUGIN(OrviaPlugin)

QUICK_TEST_MAIN(orvia)
