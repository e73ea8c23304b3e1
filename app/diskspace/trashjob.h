// The Trash job of the disk-space screen as its sheet reads it: what goes
// (a confirmed list, or the cleanup tray read live), and the run on the
// shared delete run, in the screen's words: whether it is under way with its
// progress, and the report with its lines.
#pragma once

#include "cleanuptray.h"
#include "deleterun.h"
#include "resultanswers.h"
#include "spacenodelist.h"

#include <QObject>
#include <QUuid>
#include <QtQmlIntegration/qqmlintegration.h>

#include <memory>
#include <optional>

namespace kelvaro::app {

class TrashJob : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The disk-space model owns its Trash job.")
    // A job is open: the sheet shows.
    Q_PROPERTY(bool active READ isActive NOTIFY requestChanged FINAL)
    Q_PROPERTY(bool running READ isRunning NOTIFY runningChanged FINAL)
    Q_PROPERTY(bool hasReport READ hasReport NOTIFY reportChanged FINAL)
    // What goes, largest first for a tray job.
    Q_PROPERTY(kelvaro::app::SpaceNodeList* items READ itemsList CONSTANT FINAL)
    Q_PROPERTY(bool fromTray READ fromTray NOTIFY sheetChanged FINAL)
    Q_PROPERTY(QString headline READ headline NOTIFY sheetChanged FINAL)
    Q_PROPERTY(QString explanation READ explanation NOTIFY sheetChanged FINAL)
    Q_PROPERTY(bool showsProgress READ showsProgress NOTIFY sheetChanged FINAL)
    Q_PROPERTY(double progressValue READ progressValue NOTIFY sheetChanged FINAL)
    Q_PROPERTY(QString progressText READ progressText NOTIFY sheetChanged FINAL)
    Q_PROPERTY(bool canStop READ canStop NOTIFY sheetChanged FINAL)
    // The report's lines in order, each with its role: "headline",
    // "warning", "failure", "error" or "note".
    Q_PROPERTY(QStringList reportLines READ reportLineTexts NOTIFY reportChanged FINAL)
    Q_PROPERTY(QStringList reportRoles READ reportLineRoles NOTIFY reportChanged FINAL)

public:
    // The items of a confirmed list, or none for a job that takes the tray.
    struct Request {
        QUuid id;
        QList<SpaceNode> items;
        bool fromTray = false;
    };

    // A tray job reads `tray` as it changes; the run's progress and Stop go
    // through `state`, the open results' own record.
    TrashJob(const CleanupTray& tray, std::shared_ptr<DeleteState> state, QObject* parent = nullptr);

    // Why the item is never moved to the Trash (the whole scan, a scanned
    // folder, a protected location); none when it may be.
    static std::optional<QString> refusal(const SpaceNode& node);

    const std::optional<Request>& request() const { return m_request; }
    void setRequest(const std::optional<Request>& request);
    // The tray a tray job reads has lost an item.
    void trayItemKeptOut() { emit requestChanged(); }
    bool isActive() const { return m_request.has_value(); }
    // The run that moves the items, its report shown until the job closes.
    DeleteRun* run() const { return m_run; }
    bool isRunning() const { return m_run->isRunning(); }
    std::optional<DeleteProgress> progress() const { return m_run->progress(); }
    const std::optional<DeleteReport>& report() const { return m_run->report(); }
    void setReport(const std::optional<DeleteReport>& r) { m_run->setReport(r, false); }
    bool hasReport() const { return m_run->report().has_value(); }

    // What goes: the confirmed list, or the tray's items largest first.
    QList<SpaceNode> items() const;
    SpaceNodeList* itemsList() const { return m_items; }
    bool fromTray() const { return m_request && m_request->fromTray; }
    QString headline() const;
    QString explanation() const;
    bool showsProgress() const { return isRunning() && progress() && progress()->total >= 2; }
    double progressValue() const;
    QString progressText() const;
    bool canStop() const { return isRunning() && m_items->rowCount() >= 2; }
    QStringList reportLineTexts() const;
    QStringList reportLineRoles() const;

signals:
    void requestChanged();
    void runningChanged();
    void progressChanged();
    void reportChanged();
    // Anything the confirm and progress part of the sheet shows changed.
    void sheetChanged();

private:
    const CleanupTray& m_tray;
    std::optional<Request> m_request;
    DeleteRun* m_run = nullptr;
    SpaceNodeList* m_items = nullptr;
};

}  // namespace kelvaro::app
