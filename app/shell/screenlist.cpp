/*
 * Holds the fixed list of four screens and presents it to QML as a flat Qt list model. Each row's
 * key, title, symbol and view path come from the constant table. Its view model comes from the
 * callback given at construction, which is asked once per row, and is kept through a guarded
 * pointer.
 */
#include "screenlist.h"

#include <array>

namespace kelvaro::app {
namespace {

// The order here is the order of the tabs and of the rows.
constexpr std::array<ScreenSpec, 4> kScreens{{
    {AppTab::compare, "Compare", "arrow.left.arrow.right", "/qt/qml/Kelvaro/Compare/SplitPaneCompareView.qml"},
    {AppTab::duplicates, "Duplicates", "circle.circle", "/qt/qml/Kelvaro/Duplicates/screen/DuplicatesView.qml"},
    {AppTab::diskSpace, "Disk Space", "chart.pie", "/qt/qml/Kelvaro/Diskspace/screen/DiskSpaceView.qml"},
    {AppTab::results, "Results", "square.stack.3d.up", "/qt/qml/Kelvaro/Results/ResultsOverview.qml"},
}};

}  // namespace

std::span<const ScreenSpec> screenSpecs() { return kScreens; }

ScreenList::ScreenList(const std::function<QObject*(AppTab)>& modelOf, QObject* parent) : QAbstractListModel(parent) {
    for (const ScreenSpec& screen : kScreens) m_models.append(modelOf(screen.key));
}

// A flat list: only the root has rows.
int ScreenList::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(kScreens.size()); }

QVariant ScreenList::data(const QModelIndex& index, int role) const {
    // Rejects invalid indexes, child indexes and rows past the end.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) return {};
    const ScreenSpec& screen = kScreens[std::size_t(index.row())];
    switch (role) {
    case KeyRole: return appTabRaw(screen.key);
    case TitleRole: return QString::fromUtf8(screen.title);
    case SymbolRole: return QString::fromLatin1(screen.symbol);
    // A model deleted since construction reads as null through the guarded pointer.
    case ViewModelRole: return QVariant::fromValue(m_models.at(index.row()).data());
    case ViewRole: return QString::fromLatin1(screen.view);
    default: return {};
    }
}

QHash<int, QByteArray> ScreenList::roleNames() const {
    return {{KeyRole, "key"},
            {TitleRole, "title"},
            {SymbolRole, "symbol"},
            {ViewModelRole, "viewModel"},
            {ViewRole, "view"}};
}

}  // namespace kelvaro::app
