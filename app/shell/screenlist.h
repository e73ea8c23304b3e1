// The screens of a main window as one table: the tab strip shows each row's
// title and symbol, the content view shows the chosen row's view over its
// model.
#pragma once

#include "apptab.h"

#include <QAbstractListModel>
#include <QList>
#include <QPointer>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>
#include <span>

namespace kelvaro::app {

// One screen: its tab, what the tab shows, and the view that shows it.
struct ScreenSpec {
    AppTab key;
    const char* title;
    const char* symbol;
    // The view's QML file, by its resource path in its folder's module
    // (/qt/qml/Kelvaro/<Folder>/…); the view takes the screen's model as its
    // `viewModel`.
    const char* view;
};

// Every screen, in the order of the tabs.
std::span<const ScreenSpec> screenSpecs();

// The table of one window, each row with that window's model of the screen.
class ScreenList final : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A main window's screens come with its model.")
public:
    enum Role {
        KeyRole = Qt::UserRole + 1,  // the tab's raw text
        TitleRole,
        SymbolRole,
        ViewModelRole,  // none when the window has no model for the screen
        ViewRole,
    };

    ScreenList(const std::function<QObject*(AppTab)>& modelOf, QObject* parent);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    QList<QPointer<QObject>> m_models;  // one per screen, in the table's order
};

}  // namespace kelvaro::app
