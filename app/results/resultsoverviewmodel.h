// The Results page of one main window: reopens the saved scans when shown,
// then gives the three cards their texts and carries out their actions on
// the window's models.
#pragma once

#include "resultscards.h"
#include "screenports.h"

#include <QObject>
#include <QPointer>
#include <QtQmlIntegration/qqmlintegration.h>

namespace kelvaro::app {

class ResultsOverviewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The window whose models the page sums up; setting it starts reopening
    // the saved duplicate results and then the saved disk-space results.
    Q_PROPERTY(kelvaro::app::WindowPorts* window READ window WRITE setWindow NOTIFY windowChanged FINAL)
    // True once both reopenings have returned.
    Q_PROPERTY(bool opened READ isOpened NOTIFY openedChanged FINAL)
    // What the three cards show.
    Q_PROPERTY(kelvaro::app::DuplicateCardFace duplicateCard READ duplicateCard NOTIFY cardsChanged FINAL)
    Q_PROPERTY(kelvaro::app::DiskCardFace diskCard READ diskCard NOTIFY cardsChanged FINAL)
    Q_PROPERTY(kelvaro::app::HistoryCardFace historyCard READ historyCard NOTIFY cardsChanged FINAL)
    // The history card is shown: two or more scans of the volume.
    Q_PROPERTY(bool historyShown READ historyShown NOTIFY cardsChanged FINAL)

public:
    explicit ResultsOverviewModel(QObject* parent = nullptr);

    WindowPorts* window() const { return m_window; }
    void setWindow(WindowPorts* window);
    bool isOpened() const { return m_opened; }
    DuplicateCardFace duplicateCard() const;
    DiskCardFace diskCard() const;
    HistoryCardFace historyCard() const;
    bool historyShown() const { return historyCard().shown; }

    // Switches the window to a tab by its raw text.
    Q_INVOKABLE void openTab(const QString& tab);
    // Returns the duplicate screen to its setup form with the shown scan's
    // folders, then switches to it; starts no scan.
    Q_INVOKABLE void scanAgain();
    // Opens the Trash review of the cleanup tray when it holds items, then
    // switches to Disk Space.
    Q_INVOKABLE void reviewCleanup();
    // The disk card's button: the cleanup review while a scan is shown, else
    // the Disk Space tab.
    Q_INVOKABLE void openDiskCard();
    // A suggestion kind by its raw text: that kind in Disk Space.
    Q_INVOKABLE void openSuggestion(const QString& key);
    // Growth row `index` of the history card: its folder on the map.
    Q_INVOKABLE void openGrowth(int index);

signals:
    void windowChanged();
    void openedChanged();
    void cardsChanged();

private:
    void start();

    QPointer<WindowPorts> m_window;
    bool m_opened = false;
    bool m_started = false;
};

}  // namespace kelvaro::app
