#include "cleanup/delete_job.h"

#include "json/json_writer.h"
#include "queries/results_access.h"
#include "json/valid_utf8.h"
#include "store/held_paths.h"
#include "store/removed_paths.h"
#include "store/side_json.h"

namespace kelvaro::engine {

DeleteJob::DeleteJob(ResultsHandle& handle) : m_handle(handle) {
    if (handle.deleteRunning.exchange(1, std::memory_order_acq_rel) != 0) {
        setLastError(handle, "A delete is already running");
        return;
    }
    m_lock.emplace(handle.fileDevice, handle.fileInode);
    if (!m_lock->held()) {
        switch (m_lock->state()) {
        case DeleteLock::State::TheseResults: setLastError(handle, kDeleteElsewhere); break;
        case DeleteLock::State::OtherResults: setLastError(handle, kDeleteOfThisAccount); break;
        case DeleteLock::State::RenamedIds:
            if (m_lock->problem().empty()) {
                setLastError(handle, kDeleteWithOtherIds);
                break;
            }
            [[fallthrough]];
        default: setLastError(handle, "cannot take the delete lock: " + m_lock->problem()); break;
        }
        m_lock.reset();
        handle.deleteRunning.store(0, std::memory_order_release);
        return;
    }
    m_claimed = true;
    handle.deleteDone.store(0, std::memory_order_release);
    handle.deleteTotal.store(0, std::memory_order_release);
    handle.beginCall();
}

bool DeleteJob::begin() {
    // A delete killed midway left its journal: what it removed, of what these
    // results hold, goes on the record before this job picks its targets.
    RemovedPaths& record = m_handle.removed;
    LeftJournal left = readLeftJournal(record.journalPath, record.resultsId);
    keepHeldPaths(m_handle, left.gone);
    if (settleLeftJournal(record, left)) releaseDeleteJob(m_handle);
    // Without a journal a delete killed midway would leave its removals on
    // no record: nothing goes then.
    const std::string problem = m_journal.open(record.filePath ? record.journalPath : std::string(), record.resultsId);
    if (problem.empty()) return true;
    setLastError(m_handle, "cannot write the removal journal: " + problem);
    return false;
}

DeleteJob::~DeleteJob() {
    if (!m_claimed) return;
    m_lock.reset();
    m_handle.deleteCancel.store(0, std::memory_order_release);
    m_handle.deleteRunning.store(0, std::memory_order_release);
}

bool DeleteJob::cancelRequested() const { return m_handle.deleteCancel.load(std::memory_order_acquire) != 0; }

void DeleteJob::setTotal(uint64_t total) { m_handle.deleteTotal.store(total, std::memory_order_release); }

void DeleteJob::addDone(uint64_t count) {
    m_handle.deleteDone.fetch_add(count, std::memory_order_release);
    if (m_lock && (++m_progressCalls % 64) == 0) m_lock->drain();
}

const char* DeleteJob::finish(DeleteTally& tally) {
    try {
        if (!tally.removedPaths.empty()) {
            tally.needsRescan = !saveRemovedPaths(m_handle.removed, tally.removedPaths.data(),
                                                  tally.removedPaths.size());
            if (m_handle.removed.writeRefused && m_handle.removed.filePath)
                setNotRegularError(m_handle, *m_handle.removed.filePath);
            releaseDeleteJob(m_handle);
        } else {
            tally.needsRescan = m_handle.removed.needsRescan();
        }
        if (!m_handle.removed.writeFailed) m_journal.end();
        m_handle.answer.clear();
        json::Writer w(m_handle.answer);
        writeDeleteReport(w, tally);
        return m_handle.answer.c_str();
    } catch (...) {
        setOutOfMemoryError(m_handle);
        return nullptr;
    }
}

void reportDeleteFailure(ResultsHandle& handle, std::string_view invalidMessage, std::exception_ptr failure) noexcept {
    reportQueryFailure(handle, invalidMessage, failure);
}

void writeDeleteReport(json::Writer& w, const DeleteTally& tally) {
    w.beginObject();
    w.key("deleted").number(tally.deleted);
    w.key("freed_bytes").number(tally.freedBytes);
    w.key("skipped_changed").number(tally.skippedChanged);
    w.key("failed_count").number(tally.failedCount);
    w.key("failed").beginArray();
    std::string scratch;
    bool exactNeeded = false;
    for (const auto& sample : tally.failed) {
        w.beginArray();
        w.string(toValidUtf8(sample.path, scratch));
        exactNeeded = exactNeeded || !isValidUtf8(sample.path);
        if (isValidUtf8(sample.message)) {
            w.string(sample.message);
        } else {
            // A host message cut inside a character: its bytes as numbers.
            w.beginArray();
            for (char c : sample.message) w.number(uint8_t(c));
            w.endArray();
        }
        w.endArray();
    }
    w.endArray();
    // The samples' paths as exact bytes, as for an array of paths: one
    // element per sample, null where the text is exact.
    if (exactNeeded) {
        w.key("failed_bytes").beginArray();
        for (const auto& sample : tally.failed) {
            if (isValidUtf8(sample.path)) w.null();
            else w.string(base64Encode(sample.path));
        }
        w.endArray();
    }
    w.key("cancelled").boolean(tally.cancelled);
    w.key("needs_rescan").boolean(tally.needsRescan);
    w.endObject();
}

}  // namespace kelvaro::engine

using namespace kelvaro::engine;

extern "C" KELVARO_API void delete_progress(kv_results* results, kv_delete_progress* record) {
    if (results == nullptr || record == nullptr) return;
    record->running = uint8_t(results->deleteRunning.load(std::memory_order_acquire) & 1u);
    record->done = results->deleteDone.load(std::memory_order_acquire);
    record->total = results->deleteTotal.load(std::memory_order_acquire);
}

extern "C" KELVARO_API void cancel_delete(kv_results* results) {
    if (results == nullptr) return;
    results->deleteCancel.store(1, std::memory_order_release);
}

extern "C" KELVARO_API const char* removed_status(kv_results* results) {
    if (results == nullptr) return nullptr;
    ResultsHandle& h = *results;
    try {
        h.beginCall();
        json::Writer w(h.answer);
        w.beginObject();
        w.key("count").number(h.removed.count());
        w.key("needs_rescan").boolean(h.removed.needsRescan());
        w.endObject();
        return h.answer.c_str();
    } catch (...) {
        setOutOfMemoryError(h);
        return nullptr;
    }
}

extern "C" KELVARO_API void set_trash_checked_callback(kv_results* results, trash_checked_callback callback,
                                                       void* context) {
    if (results == nullptr) return;
    results->trashChecked = callback;
    results->trashCheckedContext = callback ? context : nullptr;
}
