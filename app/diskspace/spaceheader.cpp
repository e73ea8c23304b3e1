/*
 * Holds the results header's state for the screen, and each setter signals only a real change. The
 * constructor chains the overview, restored and volume-name signals into faceChanged because
 * face() reads all three; the saved-results notice stays outside the face.
 */
#include "spaceheader.h"

namespace kelvaro::app {

SpaceHeader::SpaceHeader(QObject* parent) : QObject(parent) {
    for (auto signal : {&SpaceHeader::overviewChanged, &SpaceHeader::restoredChanged, &SpaceHeader::volumeNameChanged})
        connect(this, signal, this, &SpaceHeader::faceChanged);
}

void SpaceHeader::setOverview(const std::optional<SpaceOverview>& overview) {
    // Two empty overviews count as the same, and two present ones compare by sameAs; the new value
    // is stored either way.
    const bool same = m_overview.has_value() == overview.has_value() && (!overview || m_overview->sameAs(*overview));
    m_overview = overview;
    if (!same) emit overviewChanged();
}

void SpaceHeader::setRestored(bool v) {
    if (m_restored == v) return;
    m_restored = v;
    emit restoredChanged();
}

void SpaceHeader::setSavedResultsNotice(const QString& text) {
    if (text == m_savedResultsNotice) return;
    m_savedResultsNotice = text;
    emit savedResultsNoticeChanged();
}

void SpaceHeader::setVolumeName(const std::optional<QString>& v) {
    if (m_volumeName == v) return;
    m_volumeName = v;
    emit volumeNameChanged();
}

VolumeHeaderFace SpaceHeader::face() const {
    if (!m_overview) return {};
    return volumeHeaderFace(*m_overview, m_restored, volumeNameText());
}

}  // namespace kelvaro::app
