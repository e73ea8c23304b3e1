// Names and summaries as the catalogue shows them; code samples in our QML.
#include "chatspecs.h"

namespace orvia {

namespace {
using C = ComponentCategory;
}  // namespace

const QList<ComponentSpec>& chatSpecs() {
    static const QList<ComponentSpec> specs{
        ComponentSpec::fromUtf8(
            "ChatBubble", C::Chat,
            "One chat turn (ChatRole.User / ChatRole.Assistant) \u2014 the one shared chat look of every app "
            "built on the kit. Give it a content item to keep your own renderer (markdown, a thinking box) "
            "inside the kit's row chrome; copied is reported through copyAction, and the copy button itself "
            "shows whenever the style's showCopy is set.",
            "ChatBubble { role: ChatRole.Assistant; text: reply; time: date; style: Chat.agent; copyAction: t => "
            "host.copied(t) }\n"
            "ChatBubble { role: ChatRole.Assistant; text: reply; style: Chat.agent\n"
            "             content: Text { text: reply; textFormat: Text.MarkdownText } }",
            170, true, "qrc:/qt/qml/Orvia/chat/previews/ChatBubblePreview.qml"),
        ComponentSpec::fromUtf8(
            "ChatBubbleStyle presets", C::Chat,
            "Four shipped looks of the same component: Chat.agent (the desktop agent row \u2014 the outcome of "
            "the agent chat bench and the default of AgentChatPanel), Chat.agentPhone (the same anatomy at "
            "phone measure), Chat.pellowDesktop (the IDE row of OrviaPellowOS) and Chat.pellowMobile "
            "(phone-messenger bubbles: user filled on the right, assistant plain on the left). PatternRoom: "
            "Agent Chat.",
            "ChatBubble { role: ChatRole.User; text: t; style: Chat.agent }       "
            "// agentPhone \u00B7 pellowDesktop \u00B7 pellowMobile",
            470, true, "qrc:/qt/qml/Orvia/chat/previews/ChatBubblePresetGridPreview.qml"),
        ComponentSpec::fromUtf8(
            "ChatComposer", C::Chat,
            "The message input bar. Three states from two inputs: idle (Send); streaming without steerAction "
            "(Stop only); streaming WITH steerAction (Send stays live and hands the text to the running turn "
            "\u2014 Stop sits beside it). Return submits the same way. Type in the steer row to light its Send. "
            "profileMenu / modelMenu / effortMenu / attachAction turn the pills into real controls; "
            "modelTapAction makes the model pill open a sheet (ModelPickerSheet).",
            "ChatComposer { text: draft; onSend: host.send() }                          // idle\n"
            "ChatComposer { text: draft; isStreaming: true\n"
            "               onSend: host.send(); onStop: host.stop() }                  // streaming \u00B7 Stop\n"
            "ChatComposer { text: draft; isStreaming: true\n"
            "               onSend: host.send(); onStop: host.stop(); steerAction: host.steer } // streaming \u00B7 "
            "Steer + Stop\n"
            "ChatComposer { text: draft; onSend: host.send()        // live pills: each becomes a Menu (44pt target,\n"
            "    modelMenu: Menu { Repeater { model: models; MenuItem { required property var modelData; text: "
            "modelData.name } } }\n"
            "    profileMenu: Menu { MenuItem { text: \"Work\" } }   // spoken label); unset = decoration\n"
            "    effortMenu: Menu { MenuItem { text: \"max\" } }\n"
            "    attachAction: host.attach\n"
            "}",
            420, true, "qrc:/qt/qml/Orvia/chat/previews/ChatComposerStatesDemo.qml"),
        ComponentSpec::fromUtf8(
            "ChatComposerStyle", C::Chat,
            "Every composer knob. Chat.pellow is the full desktop bar (cost row, profile pill, tool icons, model "
            "pill); Chat.pellowMobileComposer the simple one (simple on: the bare attach \u00B7 field \u00B7 send "
            "pill). showEffort with effortLabel adds the reasoning-effort pill beside the model pill, labelled "
            "\"max\".",
            "ChatComposer { text: draft; style: Chat.pellowMobileComposer; onSend: host.send() }\n"
            "ChatComposer { text: draft; onSend: host.send()\n"
            "    style.showCostRow: false; style.modelLabel: \"Vega 3.2 (L)\"; style.showEffort: true; "
            "style.effortLabel: \"max\" }",
            200, true, "qrc:/qt/qml/Orvia/chat/previews/ChatComposerStylesDemo.qml"),
    };
    return specs;
}

const QList<ComponentSpec>& agentChatPanelSpecs() {
    static const QList<ComponentSpec> specs{
        ComponentSpec::fromUtf8(
            "AgentChatPanel", C::Assemblies,
            "The whole agent chat \u2014 turns with avatars, names, copy buttons, assistant dividers, and the "
            "pellow composer, mounted on one glass slab. The bench-verdict defaults ARE the defaults: mount "
            "this and your app's chat matches every other app's chat. The onStop:/onSteer: initializer wires "
            "the composer's streaming controls through. PatternRoom: Agent Chat.",
            "AgentChatTurns { id: turns }              // [\u2026]\n"
            "property string draft: \"\"\n"
            "\n"
            "AgentChatPanel { turns: turns; draft: page.draft\n"
            "    onSend: page.send(draft)\n"
            "}\n"
            "// Streaming controls \u2014 Stop halts, Steer hands the draft to the running turn:\n"
            "AgentChatPanel { turns: turns; draft: page.draft; isStreaming: running\n"
            "                 onSend: page.send(draft); onStop: page.stop(); steerAction: page.steer }\n"
            "// Style knobs only when a host must differ:\n"
            "// AgentChatPanel { bubbleStyle: Chat.agent; composerStyle: Chat.pellow }",
            380, true, "qrc:/qt/qml/Orvia/chat/previews/AgentChatPanelPreview.qml"),
        ComponentSpec::fromUtf8(
            "Place-card sheet (Mobile Glass)", C::Assemblies,
            "The map-app place card assembled from Mobile Glass parts \u2014 sheet panel, circle buttons, action "
            "row, stat strip. Verbatim recipe below; PatternRoom: Mobile \u203A Parts stages it over a live map.",
            "GlassSheetPanel { cornerRadius: 30; showsGrabber: true\n"
            "    ColumnLayout {\n"
            "        RowLayout {\n"
            "            GlassCircleButton { systemImage: \"square.and.arrow.up\" }\n"
            "            Item { Layout.fillWidth: true }\n"
            "            Column { Text { text: \"Corvane La Ca\u00F1ada\" } Text { text: \"Electronics Store\" } }\n"
            "            Item { Layout.fillWidth: true }\n"
            "            GlassCircleButton { systemImage: \"xmark\" }\n"
            "        }\n"
            "        GlassActionRow { actions: [\n"
            "            { title: \"Add Stop\", systemImage: \"plus\", prominent: true },\n"
            "            { title: \"Call\", systemImage: \"phone.fill\" },\n"
            "            { title: \"Website\", systemImage: \"safari.fill\" },\n"
            "            { title: \"Order\", systemImage: \"bag.fill\" } ] }\n"
            "        GlassStatStrip { stats: [\n"
            "            { label: \"Hours\", value: \"Open\", valueColor: \"green\" },\n"
            "            { label: \"47 Ratings\", value: \"91%\", systemImage: \"hand.thumbsup.fill\" },\n"
            "            { label: \"Distance\", value: \"250 m\" } ] }\n"
            "    }\n"
            "}",
            320, true, "qrc:/qt/qml/Orvia/chat/previews/PlaceCardSheetPreview.qml"),
    };
    return specs;
}

const QList<ComponentSpec>& agentWorkbenchSpecs() {
    static const QList<ComponentSpec> specs{
        ComponentSpec::fromUtf8(
            "AgentWorkbench", C::Assemblies,
            "The Agent IDE: build-status toolbar + conversations rail + shared agent chat + syntax diff panel, "
            "as merged glass islands. The OrviaPellowOS workstation shape with real data bindings \u2014 mount "
            "it, feed it your state.",
            "AgentWorkbench {\n"
            "    status: Workbench.status(\"OrviaPellowOS\", \"Build Succeeded \u00B7 16:00\", 3, 516, 209)\n"
            "    conversations: page.conversations\n"
            "    selection: page.selection; onSelectionChanged: page.selection = selection\n"
            "    chatTitle: \"Fix window height calculation\"\n"
            "    turns: page.turns; draft: page.draft\n"
            "    file: Workbench.fileHeader(\"SpatialWorkspaceView.qml\", 516, 209)\n"
            "    diff: [Workbench.plainLine(\"29\", \"return Binding(\"),\n"
            "           Workbench.plainLine(\"30\", \"  get: { workspace.layout.sidebarVisibility },\", "
            "WorkbenchChange.Add)]\n"
            "    onSend: page.send()\n"
            "}\n"
            "// Streaming controls: isStreaming, onStop and steerAction, each set by its name.\n"
            "// AgentWorkbench { \u2026; isStreaming: running; onStop: page.stop(); steerAction: page.steer }",
            460, true, "qrc:/qt/qml/Orvia/chat/previews/WorkbenchDemo.qml"),
    };
    return specs;
}

}  // namespace orvia
