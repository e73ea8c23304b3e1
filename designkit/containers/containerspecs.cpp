// Names and summaries as the catalogue shows them; code samples in our QML.
#include "containerspecs.h"

namespace orvia {

namespace {
using C = ComponentCategory;
ComponentSpec spec(const char* name, C category, const char* summary, const char* code, double height,
                   const char* preview) {
    return ComponentSpec::fromUtf8(name, category, summary, code, height, true, preview);
}
}  // namespace

const QList<ComponentSpec>& workstationSpecs() {
    static const QList<ComponentSpec> specs{
        spec("WorkstationSplit", C::Layout,
             "List-shaped screens on wide windows: a fixed-width pick column beside a detail that takes the rest "
             "\u2014 nothing modal, no push. Build it only when the window is wide enough (never in a phone-sized "
             "window).",
             "Loader {\n"
             "    sourceComponent: page.wide ? split : stacked\n"
             "    Component {\n"
             "        id: split\n"
             "        WorkstationSplit {\n"
             "            listWidth: 380\n"
             "            list: ListView {}\n"
             "            detail: Item {}\n"
             "        }\n"
             "    }\n"
             "    Component {\n"
             "        id: stacked\n"
             "        StackView { initialItem: ListView {} }\n"
             "    }\n"
             "}",
             180, "qrc:/qt/qml/Orvia/containers/previews/WorkstationSplitPreview.qml"),
        spec("readableColumn()", C::Layout,
             "Form- and card-shaped pages on a wide canvas: cap the measure (default 900) and centre it. Not for "
             "views whose own grids are adaptive \u2014 they already use the width.",
             "ReadableColumn {          // measure: 720 for a narrower column\n"
             "    anchors.fill: parent\n"
             "    Column {}   // a settings form\n"
             "}",
             170, nullptr),
        spec("WorkstationLeftColumn", C::Layout,
             "One left rail that does two jobs \u2014 app navigation OR the destination's own list (Menu | "
             "contextTitle switcher) \u2014 and collapses away entirely; WorkstationReopenButton brings it back. "
             "Optional pinned footer. contextTitle: undefined = navigation only.",
             "property int mode: WorkstationColumnMode.Nav\n"
             "property bool collapsed: false\n"
             "Row {\n"
             "    WorkstationLeftColumn {\n"
             "        visible: !page.collapsed; width: 280; height: parent.height\n"
             "        mode: page.mode; onModeChanged: page.mode = mode\n"
             "        collapsed: page.collapsed; onCollapsedChanged: page.collapsed = collapsed\n"
             "        navTitle: \"Pellow\"; contextTitle: \"Studio\"\n"
             "        nav: ListView {}\n"
             "        context: ListView {}\n"
             "        footer: Text { text: \"Synced\" }\n"
             "    }\n"
             "    Item {   // the detail\n"
             "        WorkstationReopenButton {\n"
             "            visible: page.collapsed; x: 8; y: 8\n"
             "            collapsed: page.collapsed; onCollapsedChanged: page.collapsed = collapsed\n"
             "        }\n"
             "    }\n"
             "}",
             240, "qrc:/qt/qml/Orvia/containers/previews/WorkstationColumnDemo.qml"),
    };
    return specs;
}

const QList<ComponentSpec>& customizableStackSpecs() {
    static const QList<ComponentSpec> specs{
        spec("CustomizableStack", C::Layout,
             "Drag-to-reorder + show/hide layout for dashboards. Declare each section as a DashboardBlock "
             "(persistID, title, icon); the host owns the customizing flag. CustomizableStack binds order/hidden "
             "to your store; PersistedCustomizableStack { storageKey } persists to the user defaults "
             "(CustomizableLayout.resetCustomizableLayout(storageKey) clears it). Locked blocks can't move; "
             "stacks nest. Toggle Customize in the preview.",
             "PersistedCustomizableStack {\n"
             "    storageKey: \"home.layout\"\n"
             "    customizing: page.editing\n"
             "    locked: id => id === \"hero\"\n"
             "    blocks: [\n"
             "        DashboardBlock { persistID: \"hero\"; title: \"Hero\"; icon: \"square\" },\n"
             "        DashboardBlock { persistID: \"stats\"; title: \"Stats\"; icon: \"square\" },\n"
             "        DashboardBlock { persistID: \"feed\"; title: \"Feed\"; icon: \"square\" }\n"
             "    ]\n"
             "    content: Component { Text { required property DashboardBlock block; text: block.title } }\n"
             "}",
             300, "qrc:/qt/qml/Orvia/containers/previews/CustomizableStackDemo.qml"),
    };
    return specs;
}

const QList<ComponentSpec>& workspacePanelSpecs() {
    static const QList<ComponentSpec> specs{
        spec("glassPanelIsland()", C::Surfaces,
             "The floating workstation panel (OrviaPellowOS pattern): workspacePanel pipeline, clipped rounded, "
             "hairline border, inset so the wallpaper reads around and through it.",
             "GlassPanelIsland { panelStyle: AppTheme.sidebar; leading: 8; ListView {} }", 170,
             "qrc:/qt/qml/Orvia/containers/previews/PanelIslandPreview.qml"),
        spec("workspacePanel()", C::Surfaces,
             "The theme-driven panel surface: Opaque\u2194Glass, per-panel tint \u2014 the truth behind the "
             "Appearance studio preview.",
             "WorkspacePanel { panelStyle: AppTheme.center; Item {} }", 170, nullptr),
    };
    return specs;
}

const QList<ComponentSpec>& toastSpecs() {
    static const QList<ComponentSpec> specs{
        spec("Toast", C::Feedback,
             "Transient glass notification \u2014 kinds map to semantic roles (info/success/warning/error).",
             "Toast { toast: Toasts.make(ToastKind.Success, \"Saved\") }", 170,
             "qrc:/qt/qml/Orvia/containers/previews/ToastPreview.qml"),
        spec("toastOverlay()", C::Feedback,
             "The presenter: set the binding to show, it animates in, auto-dismisses after onScreen seconds, "
             "dismisses on tap/swipe. Tunable: ToastStyle (surface Glass/Material/Floater/Tinted, rail, close, "
             "radius), ToastAnchor (top, topTrailing, bottom, bottomTrailing, center), ToastTransition (slide, "
             "scale, pop, blur, flip). actionCopies adds a copy button. PatternRoom: Toasts.",
             "ToastOverlay { id: toasts; anchors.fill: parent; anchor: ToastAnchor.TopTrailing; transition: "
             "ToastTransition.Pop }\n"
             "// toasts.toast = Toasts.make(ToastKind.Error, \"Upload failed\", undefined, \"doc.on.doc\", uploadLog)",
             220, "qrc:/qt/qml/Orvia/containers/previews/ToastOverlayDemo.qml"),
    };
    return specs;
}

const QList<ComponentSpec>& welcomeGateSpecs() {
    static const QList<ComponentSpec> specs{
        spec("GlassWelcomeGate", C::Assemblies,
             "The first-launch contract screen: Welcome headline, feature rows, terms/privacy footnote, and the "
             "Continue button whose tap is the agreement. Host persists acceptance with one settings line.",
             "GlassWelcomeGate {\n"
             "    visible: !UserDefaults.value(\"welcome.accepted\")\n"
             "    appName: \"Pantry Planner\"\n"
             "    features: [\n"
             "        WelcomeFeature { systemImage: \"list.bullet.clipboard\"; title: \"Plan the week\"\n"
             "                         detail: \"Meals become a shopping list.\"; tint: \"green\" },\n"
             "        WelcomeFeature { systemImage: \"person.2.fill\"; title: \"Share the load\"\n"
             "                         detail: \"Lists sync with the household.\"; tint: \"blue\" }\n"
             "    ]\n"
             "    termsURL: \"https://pantryplanner.example/terms\"\n"
             "    privacyURL: \"https://pantryplanner.example/privacy\"\n"
             "    onContinuePressed: UserDefaults.setValue(\"welcome.accepted\", true)\n"
             "}",
             480, "qrc:/qt/qml/Orvia/containers/previews/WelcomeGatePreview.qml"),
    };
    return specs;
}

}  // namespace orvia
