// `ModelPickerList`: the rows, chips, notice and footer of the model picker
// sheet, derived from the models, the preferences and the sheet's state.
#pragma once

#include "modelcatalog.h"
#include "modelpickerprefs.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace orvia {

// One row per listed model, grouped by `section` ("Pinned" first, then one
// section per provider in listing order). Everything is derived afresh on
// every change of an input or of the preferences; the list keeps no choice
// of its own: pins, visibility and routes go to `prefs`.
class ModelPickerList : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    // pickerModel values in the host's order; default none.
    Q_PROPERTY(QVariantList models READ modelValues WRITE setModelValues NOTIFY modelsChanged FINAL)
    // The wire id in use; "" (default) when nothing is selected.
    Q_PROPERTY(QString selectedId READ selectedId WRITE setSelectedId NOTIFY selectedIdChanged FINAL)
    Q_PROPERTY(orvia::ModelPickerPrefs* prefs READ prefs WRITE setPrefs NOTIFY prefsChanged FINAL)
    // The search text as typed; default "".
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY queryChanged FINAL)
    // The selected provider chip; null or undefined (default) is "All".
    Q_PROPERTY(QVariant provider READ provider WRITE setProvider NOTIFY providerChanged FINAL)
    // Default false.
    Q_PROPERTY(bool editing READ isEditing WRITE setEditing NOTIFY editingChanged FINAL)
    // Title outside edit mode; default "Model".
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged FINAL)
    Q_PROPERTY(QString navigationTitle READ navigationTitle NOTIFY rowsRebuilt FINAL)
    Q_PROPERTY(QStringList providers READ providers NOTIFY rowsRebuilt FINAL)
    Q_PROPERTY(QString notice READ notice NOTIFY rowsRebuilt FINAL)
    Q_PROPERTY(QString footer READ footer NOTIFY rowsRebuilt FINAL)
    Q_PROPERTY(int olderCount READ olderCount NOTIFY rowsRebuilt FINAL)

public:
    enum Role {
        SectionRole = Qt::UserRole + 1,  // "<n>\t<title>": unique per section
        SectionTitleRole,
        ModelIdRole,
        NameRole,
        PinnedRole,
        SelectedRole,
        VisibleNowRole,  // visible by the preferences (the eye in edit mode)
        SecondLineRole,  // pick row: route label and detail line
        WireIdRole,
        RouteLabelRole,  // edit row: the current route's label, or "Route"
        RoutesRole,      // [{id, label, current}]
        HasRouteMenuRole,
        IdentifierRole,  // "modelPicker.model.<id>" or "modelPicker.edit.<id>"
    };
    Q_ENUM(Role)

    explicit ModelPickerList(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    QVariantList modelValues() const;
    void setModelValues(const QVariantList& models);
    void setModels(const QList<PickerModel>& models);
    QString selectedId() const { return m_selectedId; }
    void setSelectedId(const QString& id);
    ModelPickerPrefs* prefs() const { return m_prefs; }
    void setPrefs(ModelPickerPrefs* prefs);
    QString query() const { return m_query; }
    void setQuery(const QString& query);
    QVariant provider() const { return m_provider ? QVariant(*m_provider) : QVariant(); }
    void setProvider(const QVariant& provider);
    bool isEditing() const { return m_editing; }
    void setEditing(bool editing);
    QString title() const { return m_title; }
    void setTitle(const QString& title);

    QString navigationTitle() const;
    QStringList providers() const { return m_providers; }
    QString notice() const { return m_notice; }
    QString footer() const { return m_footer; }
    int olderCount() const { return m_olderCount; }

    // The "All" chip and a provider chip (tapping the selected one again
    // returns to "All").
    Q_INVOKABLE void tapAll();
    Q_INVOKABLE void tapProvider(const QString& provider);
    // A pick row: the wire id of its model's chosen route ("" for a row that
    // is not there or in edit mode).
    Q_INVOKABLE QString pick(int row) const;
    Q_INVOKABLE void togglePin(const QString& modelId);
    Q_INVOKABLE void toggleVisibility(const QString& modelId);
    Q_INVOKABLE void chooseRoute(const QString& modelId, const QString& routeId);

    // The needle of a query: trimmed of spaces and tabs, then normalised.
    static QString needle(const QString& query);
    // The footer under the older-versions switch.
    static QString footerText(bool showOlder, int olderCount);

signals:
    void modelsChanged();
    void selectedIdChanged();
    void prefsChanged();
    void queryChanged();
    void providerChanged();
    void editingChanged();
    void titleChanged();
    void rowsRebuilt();

private:
    struct Row {
        QString section;
        QString sectionTitle;
        int model = 0;  // index into m_models
    };
    void rebuild();
    const PickerModel* find(const QString& modelId) const;

    QList<PickerModel> m_models;
    QString m_selectedId;
    QPointer<ModelPickerPrefs> m_prefs;
    QList<QMetaObject::Connection> m_prefsConnections;
    QString m_query;
    std::optional<QString> m_provider;
    bool m_editing = false;
    QString m_title = QStringLiteral("Model");

    QSet<QString> m_newest;
    QList<Row> m_rows;
    QStringList m_providers;
    QString m_notice;
    QString m_footer;
    int m_olderCount = 0;
};

}  // namespace orvia
