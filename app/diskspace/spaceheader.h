// The header of the disk-space results as the screen reads it: the open
// results' overview, whether they were reopened from the saved results, the
// volume's name and the volume header's face, and (for the start form) why
// saved results could not be reopened; the disk-space model sets them.
#pragma once

#include "spacetypes.h"
#include "volumeheader.h"

#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

namespace kelvaro::app {

class SpaceHeader : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The disk-space model owns its results header.")
    Q_PROPERTY(bool hasOverview READ hasOverview NOTIFY overviewChanged FINAL)
    Q_PROPERTY(bool restored READ restored NOTIFY restoredChanged FINAL)
    // Why the saved results could not be reopened, shown with the scan form;
    // empty when they were sound or a scan has replaced them.
    Q_PROPERTY(QString savedResultsNotice READ savedResultsNotice NOTIFY savedResultsNoticeChanged FINAL)
    Q_PROPERTY(QString volumeName READ volumeNameText NOTIFY volumeNameChanged FINAL)
    // What the volume header shows (not valid without an overview).
    Q_PROPERTY(kelvaro::app::VolumeHeaderFace face READ face NOTIFY faceChanged FINAL)

public:
    explicit SpaceHeader(QObject* parent = nullptr);

    const std::optional<SpaceOverview>& overview() const { return m_overview; }
    // Only the roots, the scan time, the byte total and the removed count
    // make a different overview; the rest is stored without a notice.
    void setOverview(const std::optional<SpaceOverview>& overview);
    bool hasOverview() const { return m_overview.has_value(); }
    bool restored() const { return m_restored; }
    void setRestored(bool v);
    QString savedResultsNotice() const { return m_savedResultsNotice; }
    void setSavedResultsNotice(const QString& text);
    std::optional<QString> volumeName() const { return m_volumeName; }
    void setVolumeName(const std::optional<QString>& v);
    VolumeHeaderFace face() const;

signals:
    void overviewChanged();
    void restoredChanged();
    void savedResultsNoticeChanged();
    void volumeNameChanged();
    // The overview, `restored` or the volume name changed.
    void faceChanged();

private:
    QString volumeNameText() const { return m_volumeName.value_or(QString()); }

    std::optional<SpaceOverview> m_overview;
    bool m_restored = false;
    QString m_savedResultsNotice;
    std::optional<QString> m_volumeName;
};

}  // namespace kelvaro::app
