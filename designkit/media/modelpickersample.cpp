// The sample listing: invented providers and models in the shape of a real
// gateway listing (routes, aliases, dated snapshots, several versions).
#include "modelpickersample.h"

namespace orvia {

namespace {

// A null contextWindow leaves that field default-constructed, and omitted prices stay nullopt.
// Every text is read as UTF-8.
CatalogEntry listing(const char* id, const char* name, const char* provider, const char* route,
                     const char* contextWindow = nullptr, std::optional<double> input = std::nullopt,
                     std::optional<double> output = std::nullopt) {
    CatalogEntry e;
    e.id = QString::fromUtf8(id);
    e.displayName = QString::fromUtf8(name);
    e.provider = QString::fromUtf8(provider);
    e.route = QString::fromUtf8(route);
    if (contextWindow) e.contextWindow = QString::fromUtf8(contextWindow);
    e.inputPerMillion = input;
    e.outputPerMillion = output;
    return e;
}

}  // namespace

// Built on the first call as a function-local static and returned by reference, so every caller
// shares the same list.
const QList<CatalogEntry>& modelPickerSampleCatalog() {
    static const QList<CatalogEntry> entries{
        listing("corvid-opal-4-6", "Opal 4.6", "Corvid", "direct", "1M", 3, 15),
        listing("vertex-corvid-opal-4-6", "Opal 4.6 (Vertex)", "Corvid", "vertex-native", "1M", 3, 15),
        listing("corvid-opal-4-5", "Opal 4.5", "Corvid", "direct", "1M"),
        listing("corvid-opal-4-20250514", "Opal 4", "Corvid", "direct", "200K"),
        listing("corvid-quill-3-5", "Quill 3.5 (alias)", "Corvid", "direct", "200K"),
        listing("corvid-quill-3-5-20241022", "Quill 3.5", "Corvid", "direct", "200K"),
        listing("lumen-vega-3-2", "Vega 3.2", "Lumen", "direct"),
        listing("lumen/vega-3-2", "Vega 3.2 (Vertex)", "Lumen", "vertex-maas"),
        listing("lumen-vega-3-1", "Vega 3.1", "Lumen", "direct"),
        listing("lumen-vega-3", "Vega 3", "Lumen", "direct"),
        listing("tessel-arc-2-5", "Arc 2.5", "Tessel", "tessel-cloud", "1M"),
        listing("tessel-arc-2", "Arc 2", "Tessel", "tessel-cloud", "1M"),
        listing("tessel-arc-1-5", "Arc 1.5", "Tessel", "tessel-cloud", "1M"),
        listing("nimbo-drift-2-2", "Drift 2.2", "Nimbo", "direct"),
        listing("nimbo-drift-2-1", "Drift 2.1", "Nimbo", "direct"),
        listing("nimbo-drift-2", "Drift 2", "Nimbo", "direct"),
        listing("nimbo-drift-1", "Drift 1", "Nimbo", "direct"),
    };
    return entries;
}

QString modelPickerSampleSelection() { return QStringLiteral("vertex-corvid-opal-4-6"); }

// Values that cannot convert to a catalogue entry are skipped without notice, so only the
// convertible entries reach consolidation.
QVariantList ModelCatalogs::consolidate(const QVariantList& entries) {
    QList<CatalogEntry> list;
    for (const QVariant& v : entries) {
        if (v.canConvert<CatalogEntry>()) list << v.value<CatalogEntry>();
    }
    QVariantList out;
    for (const PickerModel& m : ModelCatalog::consolidate(list)) out << QVariant::fromValue(m);
    return out;
}

// Wraps each sample entry in a QVariant, keeping listing order.
QVariantList ModelCatalogs::sampleCatalog() {
    QVariantList out;
    for (const CatalogEntry& e : modelPickerSampleCatalog()) out << QVariant::fromValue(e);
    return out;
}

// Goes through the QVariant form, so the sample models take the same consolidation path as entries
// passed in from QML.
QVariantList ModelCatalogs::sampleModels() { return consolidate(sampleCatalog()); }

}  // namespace orvia
