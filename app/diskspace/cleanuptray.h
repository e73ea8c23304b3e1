// The cleanup tray of the disk-space screen as the screen reads it: the
// items picked for the Trash, the revision bindings follow, the tray's
// summary line and the short notice a refused pick shows.
#pragma once

#include "spacetray.h"

#include <QObject>
#include <QTimer>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

namespace kelvaro::app {

class CleanupTray : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The disk-space model owns its cleanup tray.")
    Q_PROPERTY(int count READ count NOTIFY changed FINAL)
    // Counts the tray's changes, so bindings that ask about the tray re-read.
    Q_PROPERTY(int revision READ revision NOTIFY changed FINAL)
    Q_PROPERTY(QString summary READ summary NOTIFY changed FINAL)
    // "" when there is none.
    Q_PROPERTY(QString notice READ noticeText NOTIFY noticeChanged FINAL)

public:
    enum class Mark { marked, covered };

    explicit CleanupTray(QObject* parent = nullptr);

    const SpaceTray& tray() const { return m_tray; }
    int count() const { return static_cast<int>(m_tray.items.size()); }
    int revision() const { return m_revision; }
    QString summary() const;
    std::optional<QString> notice() const { return m_notice; }

    // Takes `tray` in; with `always` an equal tray still counts as a change.
    void replace(const SpaceTray& tray, bool always = false);
    // Adds every item a cleanup may take that is neither in the tray nor
    // inside a folder of it; says so when there was none.
    void add(const QList<SpaceNode>& nodes);
    // Takes the item out, else puts it in unless `refusal` says why not or a
    // folder of the tray holds it (both shown as the notice).
    void toggle(const SpaceNode& node, const std::optional<QString>& refusal);
    // In the tray, inside a folder of it, or neither.
    std::optional<Mark> mark(const SpaceNode& node) const;
    // "marked", "covered" or "".
    Q_INVOKABLE QString markRaw(const kelvaro::app::SpaceNode& node) const;
    // Empties the items and keeps the scan stamp.
    Q_INVOKABLE void clear();
    // Shows the notice for three seconds.
    void showNotice(const QString& text);
    // The notice's timer, for tests that look at its restarts.
    const QTimer& noticeTimer() const { return m_noticeTimer; }

signals:
    void changed();
    void noticeChanged();

private:
    void setNotice(const std::optional<QString>& text);
    QString noticeText() const { return m_notice.value_or(QString()); }

    SpaceTray m_tray;
    int m_revision = 0;
    std::optional<QString> m_notice;
    QTimer m_noticeTimer;
};

}  // namespace kelvaro::app
