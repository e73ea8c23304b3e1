// `ModelCatalog`: turns a model gateway's flat listing (`CatalogEntry`) into
// one `PickerModel` per provider and model name, with its routes.
#pragma once

#include <QDateTime>
#include <QList>
#include <QMetaType>
#include <QSet>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace orvia {

// One listing of the gateway: one model through one route.
class CatalogEntry {
    Q_GADGET
    QML_VALUE_TYPE(catalogEntry)
    Q_PROPERTY(QString id MEMBER id FINAL)
    Q_PROPERTY(QString provider MEMBER provider FINAL)

public:
    QString id;                          // wire id of this listing
    std::optional<QString> displayName;  // may end in " (Vertex)", " (legacy alias)", " (alias)"
    QString provider;
    std::optional<QString> route;          // "direct", "google-genai", "vertex-maas", another gateway…
    std::optional<QString> contextWindow;  // display text, shown unchanged
    std::optional<double> inputPerMillion;
    std::optional<double> outputPerMillion;
    std::optional<QString> family;
    std::optional<QString> version;  // dotted text
    std::optional<QDateTime> released;

    friend bool operator==(const CatalogEntry&, const CatalogEntry&) = default;
};

// One way to reach a model: the wire id of one listing and its label.
class PickerRoute {
    Q_GADGET
    QML_VALUE_TYPE(pickerRoute)
    Q_PROPERTY(QString id MEMBER id FINAL)
    Q_PROPERTY(QString label MEMBER label FINAL)

public:
    QString id;
    QString label;

    friend bool operator==(const PickerRoute&, const PickerRoute&) = default;
};

// One consolidated model. `id` is the default route's id; `routes` holds at
// least one route when made by `consolidate`, the first being the default.
class PickerModel {
    Q_GADGET
    QML_VALUE_TYPE(pickerModel)
    Q_PROPERTY(QString id MEMBER id FINAL)
    Q_PROPERTY(QString name MEMBER name FINAL)
    Q_PROPERTY(QString provider MEMBER provider FINAL)
    Q_PROPERTY(QString family MEMBER family FINAL)
    Q_PROPERTY(QString detailLine READ detailLine FINAL)

public:
    QString id;
    QString name;
    QString provider;
    QString family;
    QList<qint64> version;  // most significant first; may be empty
    std::optional<QDateTime> released;
    QList<PickerRoute> routes;
    std::optional<QString> contextWindow;
    std::optional<double> inputPerMillion;
    std::optional<double> outputPerMillion;

    bool hasRoute(const QString& routeId) const;
    // The label of the first route with this id.
    std::optional<QString> labelForRoute(const QString& routeId) const;
    // Context window and price, joined with " · "; "" when neither is known.
    QString detailLine() const;

    friend bool operator==(const PickerModel&, const PickerModel&) = default;
};

namespace ModelCatalog {

// The text without spaces and tabs at both ends (line breaks are kept).
QString trimSpacesAndTabs(const QString& text);
// Ids ending in -/@ and eight digits, a dashed date, or - and four digits.
bool isSnapshot(const QString& id);
// Display name without the route suffixes; from the id when it has none.
QString cleanName(const CatalogEntry& entry);
QString prettyName(const QString& id);
// Lower case without "-", "_", ".", " ", "/", "(" and ")".
QString normalizedKey(const QString& text);
struct FamilyAndVersion {
    QString family;
    QList<qint64> version;
    friend bool operator==(const FamilyAndVersion&, const FamilyAndVersion&) = default;
};
FamilyAndVersion familyAndVersion(const QString& name);
QList<qint64> parseVersion(const QString& dotted);
bool isVertex(const CatalogEntry& entry);
// 0 Vertex, 1 plain, 2 snapshot; lower ranks are preferred.
int routeRank(const CatalogEntry& entry);
QString routeLabel(const CatalogEntry& entry);
// One model per provider and cleaned name, in order of first appearance.
QList<PickerModel> consolidate(const QList<CatalogEntry>& entries);
// Newest first: greater version, then the later release date.
bool isNewer(const PickerModel& a, const PickerModel& b);
// The ids listed while older versions are collapsed: the newest `perFamily`
// of each provider and family, plus every model without version and date.
QSet<QString> newestIDs(const QList<PickerModel>& models, int perFamily);

}  // namespace ModelCatalog

}  // namespace orvia

Q_DECLARE_METATYPE(orvia::CatalogEntry)
Q_DECLARE_METATYPE(orvia::PickerRoute)
Q_DECLARE_METATYPE(orvia::PickerModel)
