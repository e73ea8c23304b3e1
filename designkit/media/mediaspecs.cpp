// Names and summaries as the catalogue shows them; code samples in our QML.
#include "mediaspecs.h"

#include "modelcatalog.h"
#include "modelpickersample.h"

namespace orvia {

namespace {
using C = ComponentCategory;
}  // namespace

const QList<ComponentSpec>& mediaCardSpecs() {
    static const QList<ComponentSpec> specs{
        ComponentSpec::fromUtf8(
            "ThemedMediaCard", C::Data,
            "AI-studio gallery card: kind badge (OrviaMediaKind image/video/audio/music/sfx), thumbnail state "
            "machine (MediaCardState .ready / .generating / .failed), hover checkbox with Ctrl-click "
            "multi-select, MediaCardBadge stamp (.trashed). Thumbnails arrive as a lazy () -> Image? \u2014 no "
            "file IO in the kit. PatternRoom: Cards.",
            "ThemedMediaCard { kind: OrviaMediaKind.Image; title: item.title; subtitle: item.model\n"
            "    timestamp: item.created; state: MediaCards.ready(); isSelected: page.selected.has(item.id)\n"
            "    thumbnail: () => page.thumbnails.image(item.id)      // a QImage, or null\n"
            "    toggleSelectAction: () => page.toggle(item.id); openAction: () => page.open(item) }",
            250, true, "qrc:/qt/qml/Orvia/media/previews/MediaCardsPreview.qml"),
        ComponentSpec::fromUtf8(
            "ThemedMediaLightbox", C::Data,
            "The preview pane: pinned-close header (Esc), media area (any view; MediaImageFit for images), "
            "scrollable prompt text, glass action pills (MediaLightboxAction \u2014 notice: flashes \"Saved "
            "\u2713\"). Usually presented with glassModal.",
            "ThemedMediaLightbox { title: item.title; text: item.prompt; content: MediaImageFit { image: item.image }\n"
            "    actions: [{ title: \"Save\", icon: \"square.and.arrow.down\", prominent: true, notice: \"Saved "
            "\u2713\",\n"
            "                handler: () => page.save(item) }]\n"
            "    onClose: page.preview = null }",
            170, true, nullptr),
    };
    return specs;
}

const QList<ComponentSpec>& modelPickerSpecs() {
    static const QList<ComponentSpec> specs = [] {
        // The newest model's consolidated name, as the sample shows it.
        const QString newest = ModelCatalog::consolidate(modelPickerSampleCatalog()).value(0).name;
        const QByteArray summary =
            (QStringLiteral("The phone model picker. ModelCatalog.consolidate merges a gateway listing's routes into "
                            "one clean model each (\"") +
             newest +
             QString::fromUtf8("\", Vertex by default, Direct kept as an alternate route) and derives "
                               "family/version; the sheet shows search, provider chips, pinned first, then the "
                               "newest two of each family (\"Show older models\" for the rest). Edit mode: "
                               "hide/show, pin, choose route \u2014 persisted in ModelPickerPrefs."))
                .toUtf8();
        return QList<ComponentSpec>{ComponentSpec::fromUtf8(
            "ModelPickerSheet + ModelCatalog", C::Mobile, summary.constData(),
            "ModelPickerSheet {\n"
            "    models: ModelCatalogs.sampleModels()   // a gateway's: ModelCatalogs.consolidate(listing)\n"
            "    selectedId: page.wireId\n"
            "    prefs: ModelPickerPrefs { storageKey: \"chat.modelPicker\" }\n"
            "    onSelect: id => page.wireId = id\n"
            "}",
            520, true, "qrc:/qt/qml/Orvia/media/previews/ModelPickerPreview.qml")};
    }();
    return specs;
}

}  // namespace orvia
