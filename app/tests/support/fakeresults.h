// A fake of the engine's results calls for tests: canned answers, a log of
// every call, and calls that can be held back and released in any order.
#pragma once

#include "backgroundcall.h"
#include "resultsseam.h"

#include <QHash>
#include <QList>
#include <QMutex>
#include <QSemaphore>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace kelvaro::app::test {

class FakeResults final : public ResultsSeam {
public:
    struct Call {
        QString name;
        QByteArray text;  // the query, path or list handed over
        std::int32_t toTrash = 0;
        trash_callback callback = nullptr;
        void* context = nullptr;
        int nice = 0;                  // the calling thread's
        kv_results* handle = nullptr;  // the handle a query or delete was asked on
    };

    // A held call: `entered` is released when the call arrives, the call
    // returns once `release` is released.
    struct Gate {
        QSemaphore entered;
        QSemaphore release;
    };

    // A table the test thread writes while the executor reads it: every
    // access takes its own lock, and a lookup hands out a copy.
    template <class V>
    class LockedTable {
    public:
        void insert(const QString& name, V value) {
            QMutexLocker l(&m_mutex);
            m_table.insert(name, std::move(value));
        }
        void remove(const QString& name) {
            QMutexLocker l(&m_mutex);
            m_table.remove(name);
        }
        std::optional<V> find(const QString& name) const {
            QMutexLocker l(&m_mutex);
            const auto it = m_table.constFind(name);
            if (it == m_table.constEnd()) return std::nullopt;
            return *it;
        }
        // The entry, or a default-made value when there is none.
        V value(const QString& name) const { return find(name).value_or(V()); }

    private:
        mutable QMutex m_mutex;
        QHash<QString, V> m_table;
    };

    // Answers by call name ("scan_overview", "group_rows", ...); a missing
    // name answers NULL with `errorText` (or no error when it is empty).
    LockedTable<QByteArray> answers;
    // Answers worked out from the call's text (the query), tried before
    // `answers`; a null QByteArray answers NULL. May change while calls run.
    LockedTable<std::function<QByteArray(const QByteArray& text)>> answerFns;
    QByteArray errorText;
    bool failOpen = false;
    std::int32_t protectedStatus = 0;
    std::int32_t exportStatus = 0;
    kv_delete_progress progressRecord{};

    // The next call named `name` waits at the returned gate.
    std::shared_ptr<Gate> hold(const QString& name) {
        QMutexLocker l(&m_mutex);
        auto gate = std::make_shared<Gate>();
        m_gates.insert(name, gate);
        return gate;
    }

    // The next delete_progress read waits at the returned gate; that read
    // is logged when it returns.
    std::shared_ptr<Gate> holdProgress() {
        QMutexLocker l(&m_mutex);
        m_progressGate = std::make_shared<Gate>();
        return m_progressGate;
    }

    QList<Call> calls() const {
        QMutexLocker l(&m_mutex);
        return m_calls;
    }
    QStringList callNames() const {
        QStringList names;
        for (const Call& c : calls()) names << c.name;
        return names;
    }
    int cancels() const {
        QMutexLocker l(&m_mutex);
        return m_cancels;
    }
    // The checked Trash move registered on `handle` (not logged as a call:
    // every open registers one).
    trash_checked_callback checkedCallbackOf(kv_results* handle) const {
        QMutexLocker l(&m_mutex);
        return m_checked.value(handle);
    }

    kv_results* openResults(const char* path, const char* roots) override {
        record({QStringLiteral("open_results"), QByteArray(path) + '|' + (roots ? QByteArray(roots) : "NULL")});
        if (failOpen) return nullptr;
        QMutexLocker l(&m_mutex);
        return reinterpret_cast<kv_results*>(static_cast<quintptr>(0x1000 + 0x10 * ++m_opened));
    }
    void closeResults(kv_results* r) override {
        if (r) record({QStringLiteral("close_results"), QByteArray::number(quintptr(r), 16)});
    }
    const char* lastError(kv_results*) override { return errorText.isEmpty() ? nullptr : errorText.constData(); }
    const char* scanOverview(kv_results* r) override { return answer(r, QStringLiteral("scan_overview"), {}); }
    const char* groupRows(kv_results* r, const char* q) override { return answer(r, QStringLiteral("group_rows"), q); }
    const char* planPreview(kv_results* r, const char* q) override {
        return answer(r, QStringLiteral("plan_preview"), q);
    }
    const char* facetQuery(kv_results* r, const char* q) override {
        return answer(r, QStringLiteral("facet_query"), q);
    }
    const char* setQuery(kv_results* r, const char* q) override { return answer(r, QStringLiteral("set_query"), q); }
    const char* identicalSetDetail(kv_results* r, std::uint64_t i) override {
        return answer(r, QStringLiteral("identical_set_detail"), QByteArray::number(i));
    }
    const char* overlapQuery(kv_results* r, const char* q) override {
        return answer(r, QStringLiteral("overlap_query"), q);
    }
    const char* removedStatus(kv_results* r) override { return answer(r, QStringLiteral("removed_status"), {}); }
    const char* scanSkipped(kv_results* r, const char* q) override {
        return answer(r, QStringLiteral("scan_skipped"), q);
    }
    std::int32_t setProtected(kv_results*, const char* json) override {
        record({QStringLiteral("set_protected"), json});
        return protectedStatus;
    }
    const char* deleteSelection(kv_results* r, const char* s, std::int32_t t, trash_callback cb, void* ctx) override {
        return answer(r, QStringLiteral("delete_selection"), s, t, cb, ctx);
    }
    const char* deleteFolders(kv_results* r, const char* f, std::int32_t t, trash_callback cb, void* ctx) override {
        return answer(r, QStringLiteral("delete_folders"), f, t, cb, ctx);
    }
    void setTrashCheckedCallback(kv_results* r, trash_checked_callback cb, void*) override {
        QMutexLocker l(&m_mutex);
        m_checked.insert(r, cb);
    }
    // Not logged unless held: the poller may call it at any time.
    void deleteProgress(kv_results*, kv_delete_progress* p) override {
        std::shared_ptr<Gate> gate;
        {
            QMutexLocker l(&m_mutex);
            gate = std::exchange(m_progressGate, nullptr);
        }
        if (gate) {
            gate->entered.release();
            gate->release.acquire();
        }
        *p = progressRecord;
        if (gate) {
            QMutexLocker l(&m_mutex);
            m_calls.append({QStringLiteral("delete_progress"), {}});
        }
    }
    void cancelDelete(kv_results*) override {
        QMutexLocker l(&m_mutex);
        ++m_cancels;
    }
    std::int32_t exportResults(kv_results*, const char* format, const char* path) override {
        record({QStringLiteral("export_results"), QByteArray(format) + '|' + path});
        return exportStatus;
    }

    const char* spaceOverview(kv_results* r) override { return answer(r, QStringLiteral("space_overview"), {}); }
    const char* spaceChildren(kv_results* r, const char* q) override {
        return answer(r, QStringLiteral("space_children"), q);
    }
    const char* spaceLargest(kv_results* r, const char* q) override {
        return answer(r, QStringLiteral("space_largest"), q);
    }
    const char* spaceSuggestions(kv_results* r, const char* q) override {
        return answer(r, QStringLiteral("space_suggestions"), q);
    }
    const char* spaceSkipped(kv_results* r, const char* q) override {
        return answer(r, QStringLiteral("space_skipped"), q);
    }
    const char* spaceHistory(kv_results* r, const char* folder) override {
        return answer(r, QStringLiteral("space_history"), folder);
    }
    const char* spaceTrashItems(kv_results* r, const char* request, trash_callback cb, void* ctx) override {
        return answer(r, QStringLiteral("space_trash_items"), request, 1, cb, ctx);
    }

private:
    void record(Call c) {
        c.nice = currentThreadNice();
        std::shared_ptr<Gate> gate;
        {
            QMutexLocker l(&m_mutex);
            m_calls.append(c);
            gate = m_gates.take(c.name);
        }
        if (gate) {
            gate->entered.release();
            gate->release.acquire();
        }
    }

    const char* answer(kv_results* handle, const QString& name, const QByteArray& text, std::int32_t t = 0,
                       trash_callback cb = nullptr, void* ctx = nullptr) {
        record({name, text, t, cb, ctx, 0, handle});
        QByteArray reply;
        if (const auto fn = answerFns.find(name)) {
            reply = (*fn)(text);
            if (reply.isNull()) return nullptr;
        } else {
            const std::optional<QByteArray> canned = answers.find(name);
            if (!canned) return nullptr;
            reply = *canned;
        }
        // Owned by the handle until its next call, as with the engine.
        QMutexLocker l(&m_mutex);
        QByteArray& kept = m_answers[handle];
        kept = reply;
        return kept.constData();
    }

    mutable QMutex m_mutex;
    QList<Call> m_calls;
    QHash<QString, std::shared_ptr<Gate>> m_gates;
    std::shared_ptr<Gate> m_progressGate;
    QHash<kv_results*, QByteArray> m_answers;
    QHash<kv_results*, trash_checked_callback> m_checked;
    int m_opened = 0;
    int m_cancels = 0;
};

}  // namespace kelvaro::app::test
