// The sheet's filtering, sections, ordering, notice and footer.
#include "modelpickerlist.h"

#include <QCollator>

#include <algorithm>

namespace orvia {

ModelPickerList::ModelPickerList(QObject* parent) : QAbstractListModel(parent) { rebuild(); }

int ModelPickerList::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

QHash<int, QByteArray> ModelPickerList::roleNames() const {
    return {
        {SectionRole, "section"},       {SectionTitleRole, "sectionTitle"},
        {ModelIdRole, "modelId"},       {NameRole, "name"},
        {PinnedRole, "pinned"},         {SelectedRole, "selected"},
        {VisibleNowRole, "visibleNow"}, {SecondLineRole, "secondLine"},
        {WireIdRole, "wireId"},         {RouteLabelRole, "routeLabel"},
        {RoutesRole, "routes"},         {HasRouteMenuRole, "hasRouteMenu"},
        {IdentifierRole, "identifier"},
    };
}

QVariant ModelPickerList::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) return {};
    const Row& row = m_rows.at(index.row());
    const PickerModel& model = m_models.at(row.model);
    const QString wire = m_prefs ? m_prefs->wireID(model) : model.id;
    switch (role) {
    case SectionRole: return row.section;
    case SectionTitleRole: return row.sectionTitle;
    case ModelIdRole: return model.id;
    case NameRole: return model.name;
    case PinnedRole: return m_prefs && m_prefs->isPinned(model);
    case SelectedRole: return !m_selectedId.isEmpty() && model.hasRoute(m_selectedId);
    case VisibleNowRole: return m_prefs ? m_prefs->isVisible(model, m_newest) : m_newest.contains(model.id);
    case SecondLineRole: {
        QStringList parts;
        if (model.routes.size() > 1) {
            if (const auto label = model.labelForRoute(wire)) parts << *label;
        }
        const QString detail = model.detailLine();
        if (!detail.isEmpty()) parts << detail;
        return parts.join(QString::fromUtf8(" \u00B7 "));
    }
    case WireIdRole: return wire;
    case RouteLabelRole: return model.labelForRoute(wire).value_or(tr("Route"));
    case RoutesRole: {
        QVariantList routes;
        for (const PickerRoute& route : model.routes) {
            routes << QVariantMap{{QStringLiteral("id"), route.id},
                                  {QStringLiteral("label"), route.label},
                                  {QStringLiteral("current"), route.id == wire}};
        }
        return routes;
    }
    case HasRouteMenuRole: return model.routes.size() > 1;
    case IdentifierRole:
        return (m_editing ? QStringLiteral("modelPicker.edit.") : QStringLiteral("modelPicker.model.")) + model.id;
    default: return {};
    }
}

QVariantList ModelPickerList::modelValues() const {
    QVariantList out;
    for (const PickerModel& model : m_models) out << QVariant::fromValue(model);
    return out;
}

void ModelPickerList::setModelValues(const QVariantList& models) {
    QList<PickerModel> list;
    for (const QVariant& value : models) {
        if (value.canConvert<PickerModel>()) list << value.value<PickerModel>();
    }
    setModels(list);
}

void ModelPickerList::setModels(const QList<PickerModel>& models) {
    if (m_models == models) return;
    m_models = models;
    emit modelsChanged();
    rebuild();
}

void ModelPickerList::setSelectedId(const QString& id) {
    if (m_selectedId == id) return;
    m_selectedId = id;
    emit selectedIdChanged();
    rebuild();
}

void ModelPickerList::setPrefs(ModelPickerPrefs* prefs) {
    if (m_prefs == prefs) return;
    for (const auto& c : m_prefsConnections) disconnect(c);
    m_prefsConnections.clear();
    m_prefs = prefs;
    if (prefs) {
        for (auto signal :
             {&ModelPickerPrefs::pinnedChanged, &ModelPickerPrefs::hiddenChanged, &ModelPickerPrefs::shownChanged,
              &ModelPickerPrefs::routeChoiceChanged, &ModelPickerPrefs::showOlderChanged}) {
            m_prefsConnections << connect(prefs, signal, this, &ModelPickerList::rebuild);
        }
    }
    emit prefsChanged();
    rebuild();
}

void ModelPickerList::setQuery(const QString& query) {
    if (m_query == query) return;
    m_query = query;
    emit queryChanged();
    rebuild();
}

void ModelPickerList::setProvider(const QVariant& provider) {
    std::optional<QString> next;
    if (provider.isValid() && !provider.isNull()) next = provider.toString();
    if (m_provider == next) return;
    m_provider = next;
    emit providerChanged();
    rebuild();
}

void ModelPickerList::setEditing(bool editing) {
    if (m_editing == editing) return;
    m_editing = editing;
    emit editingChanged();
    rebuild();
}

void ModelPickerList::setTitle(const QString& title) {
    if (m_title == title) return;
    m_title = title;
    emit titleChanged();
    emit rowsRebuilt();
}

QString ModelPickerList::navigationTitle() const { return m_editing ? QStringLiteral("Edit Models") : m_title; }

void ModelPickerList::tapAll() { setProvider(QVariant()); }

void ModelPickerList::tapProvider(const QString& provider) {
    setProvider(m_provider == provider ? QVariant() : QVariant(provider));
}

const PickerModel* ModelPickerList::find(const QString& modelId) const {
    for (const PickerModel& model : m_models) {
        if (model.id == modelId) return &model;
    }
    return nullptr;
}

QString ModelPickerList::pick(int row) const {
    if (m_editing || row < 0 || row >= m_rows.size()) return {};
    const PickerModel& model = m_models.at(m_rows.at(row).model);
    return m_prefs ? m_prefs->wireID(model) : model.id;
}

void ModelPickerList::togglePin(const QString& modelId) {
    if (const PickerModel* model = find(modelId); model && m_prefs) m_prefs->togglePin(*model);
}

void ModelPickerList::toggleVisibility(const QString& modelId) {
    if (const PickerModel* model = find(modelId); model && m_prefs) m_prefs->toggleVisibility(*model, m_newest);
}

void ModelPickerList::chooseRoute(const QString& modelId, const QString& routeId) {
    if (find(modelId) && m_prefs) m_prefs->chooseRoute(modelId, routeId);
}

QString ModelPickerList::needle(const QString& query) {
    return ModelCatalog::normalizedKey(ModelCatalog::trimSpacesAndTabs(query));
}

QString ModelPickerList::footerText(bool showOlder, int olderCount) {
    if (showOlder) return tr("Every version is listed.");
    QString text = tr("Only the newest two of each model line are listed");
    if (olderCount > 0) text += QString::fromUtf8(" \u2014 ") + tr("%1 older hidden").arg(olderCount);
    return text + u'.';
}

void ModelPickerList::rebuild() {
    beginResetModel();
    m_newest = ModelCatalog::newestIDs(m_models, 2);
    const auto visible = [this](const PickerModel& m) {
        return m_prefs ? m_prefs->isVisible(m, m_newest) : m_newest.contains(m.id);
    };

    m_providers.clear();
    for (const PickerModel& m : m_models) {
        if (!m_providers.contains(m.provider)) m_providers << m.provider;
    }

    const QString search = needle(m_query);
    QList<int> filtered;
    for (int i = 0; i < m_models.size(); ++i) {
        const PickerModel& m = m_models.at(i);
        if (m_provider && m.provider != *m_provider) continue;
        bool passes = false;
        if (search.isEmpty()) {
            passes = m_editing || visible(m) || (!m_selectedId.isEmpty() && m.hasRoute(m_selectedId));
        } else {
            passes = ModelCatalog::normalizedKey(m.name).contains(search);
            for (const PickerRoute& r : m.routes) passes = passes || ModelCatalog::normalizedKey(r.id).contains(search);
        }
        if (passes) filtered << i;
    }

    m_rows.clear();
    QSet<int> pinnedRows;
    if (!m_editing && m_query.isEmpty() && m_prefs) {
        for (const QString& id : m_prefs->pinned()) {
            for (int i : filtered) {
                if (m_models.at(i).id == id) {
                    if (!pinnedRows.contains(i)) m_rows.append({QStringLiteral("0\t") + tr("Pinned"), tr("Pinned"), i});
                    pinnedRows.insert(i);
                    break;
                }
            }
        }
    }
    // Pinned ids leave their provider sections only while "Pinned" is shown.
    QSet<QString> pinnedIds;
    for (int i : pinnedRows) pinnedIds.insert(m_models.at(i).id);

    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    for (int p = 0; p < m_providers.size(); ++p) {
        QList<int> rows;
        for (int i : filtered) {
            if (m_models.at(i).provider == m_providers.at(p) && !pinnedIds.contains(m_models.at(i).id)) rows << i;
        }
        std::stable_sort(rows.begin(), rows.end(), [&](int a, int b) {
            const PickerModel& ma = m_models.at(a);
            const PickerModel& mb = m_models.at(b);
            if (ma.family != mb.family) return collator.compare(ma.family, mb.family) < 0;
            return ModelCatalog::isNewer(ma, mb);
        });
        const QString section = QString::number(p + 1) + u'\t' + m_providers.at(p);
        for (int i : rows) m_rows.append({section, m_providers.at(p), i});
    }

    if (!filtered.isEmpty()) {
        m_notice.clear();
    } else if (m_query.isEmpty()) {
        m_notice = tr("No models to show.");
    } else {
        m_notice = tr("Nothing matches \u201C%1\u201D.").arg(m_query);
    }

    m_olderCount = 0;
    for (const PickerModel& m : m_models) {
        if (!visible(m) && !(m_prefs && m_prefs->hidden().contains(m.id))) ++m_olderCount;
    }
    m_footer = footerText(m_prefs && m_prefs->showOlder(), m_olderCount);
    endResetModel();
    emit rowsRebuilt();
}

}  // namespace orvia
