#include "instrumentspecs.h"

namespace orvia {
namespace {

ComponentSpec entry(const char* name, const QString& summary, const QString& code, double height,
                    const char* previewUrl) {
    return ComponentSpec(QString::fromUtf8(name), ComponentCategory::Instruments, summary, code, height, true,
                         QUrl(QString::fromUtf8(previewUrl)));
}

}  // namespace

const QList<ComponentSpec>& instrumentComponentSpecs() {
    static const QList<ComponentSpec> specs{
        entry("SegmentMeter",
              QStringLiteral("LED segment bar: lit segments glow over dim ghosts; green\u2192red ramp or one colour, "
                             "optional peak hold."),
              QStringLiteral("SegmentMeter { value: 0.72; peak: 0.86; segments: 28 }"), 170,
              "qrc:/qt/qml/Orvia/instruments/previews/SegmentMeterPreview.qml"),
        entry("InstrumentReadout",
              QStringLiteral("Dot-matrix LED strip with unlit 8-ghosts \u2014 the hero number of an instrument."),
              QStringLiteral("InstrumentReadout { label: \"Reclaim\"; value: \"42.1 GB\"; tint: \"green\" }"), 170,
              "qrc:/qt/qml/Orvia/instruments/previews/InstrumentReadoutPreview.qml"),
        entry("InstrumentCard",
              QStringLiteral("Panel that reads as one instrument: accent border + faint wash, wide-face title, "
                             "headline value."),
              QStringLiteral("InstrumentCard {\n"
                             "    title: \"Memory\"; systemImage: \"memorychip\"\n"
                             "    value: \"18 / 24 GB\"; tint: \"pink\"\n"
                             "}"),
              190, "qrc:/qt/qml/Orvia/instruments/previews/InstrumentCardPreview.qml"),
        entry("InstrumentListRow",
              QStringLiteral("Master-list row: icon, wide-face name, two stat lines, live trace thumbnail; solid "
                             "accent when selected."),
              QStringLiteral("InstrumentListRow {\n    title: \"CPU\"; systemImage: \"cpu\"\n"
                             "    primary: \"8 cores\"; secondary: \"63%\"\n    values: history\n"
                             "    tint: \"green\"; selected: true\n}"),
              150, "qrc:/qt/qml/Orvia/instruments/previews/InstrumentListRowPreview.qml"),
    };
    return specs;
}

const QList<ComponentSpec>& glowTraceComponentSpecs() {
    static const QList<ComponentSpec> specs{
        entry("GlowTrace",
              QStringLiteral("Oscilloscope line graph: neon series with a halo over a faint grid, caret at the live "
                             "end, fixed range."),
              QStringLiteral("GlowTrace {\n    series: [{ name: \"CPU\", values: history, color: \"green\" }]\n"
                             "    capacity: 90\n}"),
              180, "qrc:/qt/qml/Orvia/instruments/previews/GlowTracePreview.qml"),
    };
    return specs;
}

const QList<ComponentSpec>& diskSpaceWidgetComponentSpecs() {
    static const QList<ComponentSpec> specs{
        entry("SegmentPartsBar",
              QStringLiteral("Capacity bar of LED segments: each stretch coloured by what holds it (categories, then "
                             "used-elsewhere), unlit for free space."),
              QStringLiteral("SegmentPartsBar { parts: parts; segments: 90; height: 12 }"), 80,
              "qrc:/qt/qml/Orvia/instruments/previews/SegmentPartsBarPreview.qml"),
        entry("CapacityReadouts",
              QStringLiteral("A volume's hero numbers as LED readouts beside a green\u2192red fullness meter and "
                             "\u201CN% full\u201D."),
              QStringLiteral("CapacityReadouts {\n    readouts: [{ label: \"Used\", value: \"820 GB\", "
                             "tint: InstrumentTokens.orange }]\n    fullness: 0.82\n}"),
              90, "qrc:/qt/qml/Orvia/instruments/previews/CapacityReadoutsPreview.qml"),
        entry("CategoryShareList",
              QStringLiteral("What fills a whole by category: dot, name, count, size and a dotted share meter per "
                             "row; tap toggles a filter."),
              QStringLiteral("CategoryShareList {\n    items: shares\n    selectedID: filter\n"
                             "    onToggled: item => filter = item.id\n}"),
              220, "qrc:/qt/qml/Orvia/instruments/previews/CategorySharePreview.qml"),
        entry("RankedRow",
              QStringLiteral("A \u201Clargest\u201D list row: rank, icon, name + status badges, mono parent path, "
                             "value; solid fill when selected."),
              QStringLiteral("RankedRow {\n    rank: 1; systemImage: \"folder.fill\"; tint: InstrumentTokens.green\n"
                             "    title: \"build\"; subtitle: \"~/work/app\"; value: \"14 GB\"; selected: true\n"
                             "    RankedBadge { name: \"lock.fill\"; help: \"Protected\" }\n}"),
              120, "qrc:/qt/qml/Orvia/instruments/previews/RankedRowPreview.qml"),
        entry("SpaceMapToolbar",
              QStringLiteral("Back / up, a breadcrumb trail (BreadcrumbTrail), an optional grouping switch and the "
                             "bubbles/treemap switch."),
              QStringLiteral("SpaceMapToolbar {\n"
                             "    trail: crumbs; canGoBack: true; canGoUp: true\n"
                             "    onBack: model.back(); onUp: model.up(); onCrumb: id => model.open(id)\n"
                             "    grouping: model.grouping\n"
                             "    groupings: [{ value: \"folder\", label: \"Folder\" }, { value: \"type\", label: "
                             "\"Type\" }, { value: \"size\", label: \"Size\" }]\n"
                             "    onGroupingChosen: g => model.grouping = g\n"
                             "    mapStyle: model.style; onMapStyleChosen: s => model.style = s\n"
                             "}"),
              70, "qrc:/qt/qml/Orvia/instruments/previews/ToolbarSample.qml"),
        entry("ScanProgressPanel",
              QStringLiteral("Progress-card body: phase title, detail line, LED counter, segment meter (sweeps "
                             "until the total is known), path line that becomes a stall note when stuck."),
              QStringLiteral("ScanProgressPanel {\n    title: \"Measuring folders\u2026\"; counterValue: \"68,354\"\n"
                             "    path: current; stallNote: note\n    Button { text: \"Cancel\" }\n}"),
              200, "qrc:/qt/qml/Orvia/instruments/previews/ScanProgressPanelPreview.qml"),
    };
    return specs;
}

}  // namespace orvia
