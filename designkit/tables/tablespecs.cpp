// The table's entry as the catalogue shows it; the code sample in our QML.
#include "tablespecs.h"

namespace orvia {

const QList<ComponentSpec>& themedTableSpecs() {
    static const QList<ComponentSpec> specs{
        ComponentSpec(
            QStringLiteral("ThemedTable"), ComponentCategory::Data,
            QString::fromUtf8(
                "Calm themed rows (no system table chrome): hover + accent selection, optional striping, per-row "
                "context menu, empty state. resizable: true adds header grabbers (double-click resets a column), "
                "storageKey persists widths, primaryAction fires on row click / the accessibility Open action. On "
                "glass: contrast-driven stripes and hairline header. PatternRoom: Charts & Tables \u203A Table."),
            QStringLiteral("ThemedTable {\n"
                           "    rows: jobs\n"
                           "    selection: page.selectedJob\n"
                           "    onSelectionChanged: page.selectedJob = selection\n"
                           "    striped: true\n"
                           "    resizable: true\n"
                           "    storageKey: \"jobs.table\"\n"
                           "    primaryAction: job => page.open(job)\n"
                           "    columns: [\n"
                           "        TableCol { title: \"Name\"; cell: Component { Text { required property var row; "
                           "text: row.name } } },\n"
                           "        TableCol { title: \"Region\"; width: 110; cell: Component { Text { required "
                           "property var row; text: row.region } } }\n"
                           "    ]\n"
                           "    // optional\n"
                           "    rowContextMenu: Component {\n"
                           "        Menu { required property var row; MenuItem { text: \"Reveal\" } }\n"
                           "    }\n"
                           "}"),
            200, true, QUrl(QStringLiteral("qrc:/qt/qml/Orvia/tables/previews/ThemedTableDemo.qml"))),
    };
    return specs;
}

}  // namespace orvia
