// The copies of the duplicate results a delete would take: the pins and
// delete-only folders the user adds to the keep rules, the copies picked by
// hand, the bulk selection with its plan, and the delete with its progress
// and report. It reads the groups on show and their filters through their
// scope, and the user's keep preferences as it is given them.
#pragma once

#include "deleterun.h"
#include "groupscope.h"
#include "planface.h"
#include "scanresults.h"

#include <QHash>
#include <QMap>
#include <QObject>
#include <QSet>
#include <QVariant>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>
#include <memory>
#include <optional>

namespace kelvaro::app {

class CopySelection : public QObject, public RowMarks {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The duplicate scan model owns its selection.")

    // Selection and plan.
    Q_PROPERTY(bool hasBulk READ hasBulk NOTIFY selectionStateChanged FINAL)
    Q_PROPERTY(double selectedCount READ selectedCountForQml NOTIFY selectionStateChanged FINAL)
    Q_PROPERTY(double selectedBytes READ selectedBytesForQml NOTIFY selectionStateChanged FINAL)
    // The bulk selection's plan as the review shows it.
    Q_PROPERTY(kelvaro::app::DeletePlanFace plan READ planFace NOTIFY selectionStateChanged FINAL)
    Q_PROPERTY(bool planLoading READ planLoading NOTIFY planLoadingChanged FINAL)
    // A delete can be confirmed: something is selected, and a bulk
    // selection has its plan in (it sends its whole rule, so without the
    // plan the counts shown would not be what is deleted).
    Q_PROPERTY(bool canConfirmDelete READ canConfirmDelete NOTIFY canConfirmDeleteChanged FINAL)
    // The delete with its progress and report.
    Q_PROPERTY(kelvaro::app::DeleteRun* run READ run CONSTANT FINAL)
    // The review sheet's explanation lines that apply, each a reviewLine.
    Q_PROPERTY(QVariantList reviewLines READ reviewLines NOTIFY selectionStateChanged FINAL)
    // For the screens: the pins, the delete-only folders and the hand-picked
    // count.
    Q_PROPERTY(int pinCount READ pinCount NOTIFY keepSpecChanged FINAL)
    Q_PROPERTY(QStringList deleteOnly READ deleteOnly WRITE setDeleteOnly NOTIFY keepSpecChanged FINAL)
    Q_PROPERTY(int handPickedCount READ handPickedCount NOTIFY selectionStateChanged FINAL)

public:
    static constexpr int kPlanLimit = 20;

    // Over `results`; `keepPreferences` gives the user's keep preferences
    // as they are now, which the pins and delete-only folders complete.
    CopySelection(std::shared_ptr<ScanResults> results, std::function<KeepSpec()> keepPreferences,
                  QObject* parent = nullptr);
    // The groups on show and their filters, which the bulk selections and
    // the by-row calls use.
    void setScope(GroupScope* pages) { m_scope = pages; }
    // What follows a delete that removed something: the results are read
    // again (or scanned again when `needsRescan`); the delete ends when the
    // returned future does.
    void setAfterRemoval(std::function<QFuture<void>(bool needsRescan)> follow) { m_afterRemoval = std::move(follow); }

    // Keep rules --------------------------------------------------------------
    // The keep rules the pages, the plan and a delete go by: the user's keep
    // preferences with the pins and the delete-only folders.
    KeepSpec keepSpec() const;
    const QMap<QString, QString>& pins() const { return m_pins; }
    std::optional<QString> pinOf(const QString& hash) const override;
    void setPin(const std::optional<QString>& path, const GroupRow& row);
    const QStringList& deleteOnly() const { return m_deleteOnly; }
    int pinCount() const { return int(m_pins.size()); }
    Q_INVOKABLE void clearPins();
    Q_INVOKABLE void unpin(const QString& hash);
    void setDeleteOnly(const QStringList& folders);
    // Takes one folder off the delete-only list.
    Q_INVOKABLE void removeDeleteOnly(const QString& folder);
    // Forgets the pins and the delete-only folders of closed results.
    void clearKeepRules();
    // Follows a change of the keep spec: a pin changes only its group's
    // kept copy; any other change leaves no group checked.
    void followKeepSpec();
    void forgetKeptCopies();
    // Takes in what a page loaded under the current rules says of each
    // group, and drops the picks it shows to be kept or locked.
    void noteKeptCopies(const QList<GroupRow>& rows);
    // Bumped by every keep or protection change: a page asked for under
    // older rules shows old keepers.
    int keepGeneration() const { return m_keepGeneration; }

    // Selection and plan ------------------------------------------------------
    // The copies picked by hand that a delete would take now (goingPicks()).
    int handPickedCount() const { return int(goingPicks().size()); }
    // Each pick with the bytes it frees: its group's size, or 0 when its
    // file keeps another name.
    const QMap<QString, std::uint64_t>& handPicked() const { return m_handPicked; }
    // The one rule behind the ticks, the counts and the delete list of the
    // copies picked by hand: a pick goes only while the last page loaded
    // under the current keep rules and protection showed its group, and
    // there it was neither the kept copy nor locked. Until its group is seen
    // again after a change of the rules, a pick waits and counts nothing.
    bool pickGoes(const QString& path) const;
    QStringList goingPicks() const;
    const std::optional<BulkSelection>& bulk() const { return m_bulk; }
    // The bulk rule as the engine gets it, for its plan and for a delete:
    // the current keep rules, and the copies picked by hand left to the
    // picks, so that a copy ticked before "Select All" is counted once.
    std::optional<BulkSelection> ruleForEngine() const;
    void setBulk(const std::optional<BulkSelection>& bulk);
    bool hasBulk() const { return m_bulk.has_value(); }
    const std::optional<BulkPlan>& plan() const { return m_plan; }
    bool planLoading() const { return m_planLoading; }
    DeletePlanFace planFace() const;
    PageRules pageRules() const override { return {m_bulk, keepSpec(), m_keepGeneration}; }
    bool isSelected(const FileRow& file, int index, const GroupRow& row) const override;
    RowState rowState(const GroupRow& row) const override;
    void setSelection(const QList<int>& indices, const GroupRow& row, bool ticked);
    Q_INVOKABLE void selectDuplicates(const QString& folder);
    Q_INVOKABLE void clearSelection();
    // Forgets the bulk selection, its plan, the picks and the report of
    // closed results.
    void clearPicks();
    Q_INVOKABLE void refreshPlan();
    // No plan asked for before this lands.
    void dropPlanAnswers();
    std::int64_t selectedCount() const;
    std::uint64_t selectedBytes() const;
    // "Select All Duplicates": every group of the current filters.
    Q_INVOKABLE void selectAllDuplicates();
    // "Select All" as the results page offers it: the duplicates in the
    // folder being browsed, else every group of the current filters.
    Q_INVOKABLE void selectAllShown();
    bool canConfirmDelete() const;
    QList<ReviewLine> reviewLineList() const;
    QVariantList reviewLines() const;
    // By the row's place on the page, for QML.
    Q_INVOKABLE void setSelectionAt(int row, const QList<int>& indices, bool ticked);
    Q_INVOKABLE void toggleRowAt(int row);
    Q_INVOKABLE void setPinAt(int row, const QString& path);
    void selectionTouched();

    // Delete ------------------------------------------------------------------
    // The returned future ends when the delete has ended.
    QFuture<void> deleteSelected(bool permanently);
    Q_INVOKABLE void deleteSelection(bool permanently) { deleteSelected(permanently); }
    Q_INVOKABLE static bool deletesPermanentlyByDefault();
    DeleteRun* run() const { return m_run; }

signals:
    void selectionStateChanged();
    // The pins or the delete-only folders changed.
    void keepSpecChanged();
    void planLoadingChanged();
    void canConfirmDeleteChanged();
    // A delete could not run; the text says why.
    void failed(const QString& message);

private:
    void setPlanLoading(bool on);
    void setPlan(const std::optional<BulkPlan>& plan);
    double selectedCountForQml() const { return double(selectedCount()); }
    double selectedBytesForQml() const { return double(selectedBytes()); }

    std::shared_ptr<ScanResults> m_results;
    std::function<KeepSpec()> m_keepPreferences;
    GroupScope* m_scope = nullptr;
    std::function<QFuture<void>(bool)> m_afterRemoval;

    QMap<QString, QString> m_pins;
    QStringList m_deleteOnly;
    QMap<QString, std::uint64_t> m_handPicked;
    // What the selection rule knows of the groups of picked copies.
    struct KeptCopies {
        std::optional<QString> keeper;
        QSet<QString> locked;
    };
    QHash<QString, QString> m_pickGroups;     // picked path -> its group's hash
    QHash<QString, KeptCopies> m_keptCopies;  // group hash -> as last loaded
    int m_keepGeneration = 0;                 // bumped by every keep or protection change
    KeepSpec m_keepSeen;                      // the keep rules followKeepSpec() last saw
    std::optional<BulkSelection> m_bulk;
    std::optional<BulkPlan> m_plan;
    bool m_planLoading = false;
    int m_planGeneration = 0;  // an answer to an older plan request is dropped

    DeleteRun* m_run = nullptr;
};

}  // namespace kelvaro::app
