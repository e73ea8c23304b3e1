// Worker indices are claimed from one counter by the caller and the helpers;
// the caller waits only for indices a helper has already claimed, so a
// helper that starts late finds nothing left and never touches the job.
#include "fractalworkers.h"

#include "parameters.h"

#include <QRunnable>
#include <QThreadPool>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>

namespace orvia {

namespace {

QThreadPool& kernelPool() {
    static QThreadPool* pool = [] {
        auto* p = new QThreadPool;
        p->setMaxThreadCount(std::max(activeProcessorCount(), 1));
        p->setExpiryTimeout(30000);
        return p;
    }();
    return *pool;
}

struct Job {
    int workers = 0;
    const std::function<void(int)>* work = nullptr;  // valid while unfinished claims remain
    std::atomic<int> next{0};
    std::mutex mutex;
    std::condition_variable done;
    int finished = 0;

    // Claims and runs indices until none are left; returns how many ran.
    void drain() {
        int ran = 0;
        for (;;) {
            const int k = next.fetch_add(1, std::memory_order_acq_rel);
            if (k >= workers) break;
            (*work)(k);
            ++ran;
        }
        if (ran > 0) {
            std::lock_guard lock(mutex);
            finished += ran;
            if (finished == workers) done.notify_all();
        }
    }
};

}  // namespace

void runInterleaved(int workers, const std::function<void(int)>& work) {
    if (workers <= 0) return;
    if (workers == 1) {
        work(0);
        return;
    }
    auto job = std::make_shared<Job>();
    job->workers = workers;
    job->work = &work;
    for (int i = 1; i < workers; ++i) {
        kernelPool().start([job] { job->drain(); });
    }
    job->drain();
    std::unique_lock lock(job->mutex);
    job->done.wait(lock, [&] { return job->finished == job->workers; });
}

}  // namespace orvia
