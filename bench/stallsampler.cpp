#include "stallsampler.h"

#include <QFile>
#include <QMutexLocker>

#include <cxxabi.h>
#include <execinfo.h>
#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace bench {
namespace {

constexpr int kMaxFrames = 48;
constexpr std::int64_t kBeatNs = 10'000'000;

// The handler's one record: the watcher clears `g_count`, signals, and waits
// until the handler has set it.
void* g_frames[kMaxFrames];
std::atomic<int> g_count{-1};
int signalNumber() { return SIGRTMIN + 5; }

void onSignal(int) {
    const int saved = errno;
    const int n = backtrace(g_frames, kMaxFrames);
    g_count.store(n, std::memory_order_release);
    errno = saved;
}

std::int64_t threadCpuNs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return std::int64_t(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

// The time this thread has waited for a processor while runnable.
std::int64_t runQueueWaitNs() {
    char buffer[128];
    const int fd = ::open("/proc/thread-self/schedstat", O_RDONLY | O_CLOEXEC);
    if (fd < 0) return 0;
    const ssize_t n = ::read(fd, buffer, sizeof buffer - 1);
    ::close(fd);
    if (n <= 0) return 0;
    buffer[n] = 0;
    unsigned long long run = 0, wait = 0;
    return std::sscanf(buffer, "%llu %llu", &run, &wait) == 2 ? std::int64_t(wait) : 0;
}

// Major page faults of this thread so far (a fault that waits for the disk).
std::int64_t majorFaults() {
    rusage usage{};
    return ::getrusage(RUSAGE_THREAD, &usage) == 0 ? std::int64_t(usage.ru_majflt) : 0;
}

// Where in the kernel the thread sleeps ("futex_wait_queue", "do_sys_poll",
// ...), or "0" when it runs.
QString kernelWait(pid_t tid) {
    QFile wchan(QStringLiteral("/proc/self/task/%1/wchan").arg(tid));
    return wchan.open(QIODevice::ReadOnly) ? QString::fromLatin1(wchan.readAll()) : QString();
}

char schedulerState(pid_t tid) {
    QFile stat(QStringLiteral("/proc/self/task/%1/stat").arg(tid));
    if (!stat.open(QIODevice::ReadOnly)) return '?';
    const QByteArray line = stat.readAll();
    const qsizetype close = line.lastIndexOf(')');
    return close >= 0 && close + 2 < line.size() ? line.at(close + 2) : '?';
}

pid_t g_mainTid = 0;
pthread_t g_mainThread;

// "lib(mangled+0x1f) [0x...]" -> the demangled name, else the line.
QString frameName(const char* symbol) {
    const char* open = std::strchr(symbol, '(');
    const char* plus = open ? std::strchr(open, '+') : nullptr;
    if (!open || !plus || plus == open + 1) return QString::fromLocal8Bit(symbol);
    const std::string mangled(open + 1, plus);
    int status = 0;
    char* plain = abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status);
    QString name = status == 0 && plain ? QString::fromLocal8Bit(plain) : QString::fromStdString(mangled);
    std::free(plain);
    if (name.size() > 200) name = name.left(200) + QStringLiteral("…");
    return name;
}

}  // namespace

StallSampler::StallSampler(double firstSampleMs, double everyMs) {
    g_mainTid = pid_t(::syscall(SYS_gettid));
    g_mainThread = pthread_self();
    void* warm[2];
    backtrace(warm, 2);  // loads the unwinder now, not inside the handler
    struct sigaction action {};
    action.sa_handler = onSignal;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    sigaction(signalNumber(), &action, nullptr);
    m_clock.start();
    m_timer.setInterval(10);
    m_timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&m_timer, &QTimer::timeout, [this] { beat(); });
    const auto first = std::int64_t(firstSampleMs * 1e6);
    const auto every = std::int64_t(everyMs * 1e6);
    m_watcher = std::thread([this, first, every] {
        // Ahead of the machine's other work where allowed, so a loaded
        // machine does not hide the samples; refused without privileges.
        sched_param realtime{};
        realtime.sched_priority = 1;
        pthread_setschedparam(pthread_self(), SCHED_FIFO, &realtime);
        std::int64_t tag = -1;
        std::int64_t next = 0;
        while (!m_quit.load(std::memory_order_relaxed)) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            const std::int64_t last = m_lastBeatNs.load(std::memory_order_acquire);
            if (last < 0) continue;
            const std::int64_t stalled = m_clock.nsecsElapsed() - last - kBeatNs;
            if (last != tag) {
                tag = last;
                next = first;
            }
            if (stalled < next) continue;
            next += every;
            Raw raw;
            raw.tag = last;
            raw.atNs = stalled;
            raw.state = schedulerState(g_mainTid);
            raw.wait = kernelWait(g_mainTid);
            g_count.store(-1, std::memory_order_relaxed);
            pthread_kill(g_mainThread, signalNumber());
            for (int i = 0; i < 5000 && g_count.load(std::memory_order_acquire) < 0; ++i)
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            const int n = g_count.load(std::memory_order_acquire);
            for (int f = 0; f < n; ++f) raw.frames.append(g_frames[f]);
            QMutexLocker locker(&m_lock);
            m_raw.append(std::move(raw));
        }
    });
}

StallSampler::~StallSampler() {
    m_quit.store(true, std::memory_order_relaxed);
    m_watcher.join();
    signal(signalNumber(), SIG_IGN);
}

void StallSampler::start() {
    m_longest = Kept();
    m_longestOwn = Kept();
    {
        QMutexLocker locker(&m_lock);
        m_raw.clear();
    }
    m_stepStartNs = m_clock.nsecsElapsed();
    m_lastCpuNs = threadCpuNs();
    m_lastWaitNs = runQueueWaitNs();
    m_lastFaults = majorFaults();
    m_lastBeatNs.store(m_stepStartNs, std::memory_order_release);
    m_timer.start();
}

void StallSampler::beat() {
    const std::int64_t now = m_clock.nsecsElapsed();
    const std::int64_t cpu = threadCpuNs();
    const std::int64_t waited = runQueueWaitNs();
    const std::int64_t faults = majorFaults();
    close(now, cpu, waited, faults);
    m_lastBeatNs.store(now, std::memory_order_release);
    m_lastCpuNs = cpu;
    m_lastWaitNs = waited;
    m_lastFaults = faults;
}

void StallSampler::close(std::int64_t wallNs, std::int64_t cpuNs, std::int64_t waitNs, std::int64_t faults) {
    const std::int64_t last = m_lastBeatNs.load(std::memory_order_relaxed);
    Stall gap;
    gap.startMs = double(last - m_stepStartNs) / 1e6;
    const std::int64_t stalled = wallNs - last - kBeatNs;
    gap.wallMs = std::max<double>(0, double(stalled) / 1e6);
    gap.cpuMs = double(cpuNs - m_lastCpuNs) / 1e6;
    gap.runQueueMs = double(waitNs - m_lastWaitNs) / 1e6;
    gap.majorFaults = int(faults - m_lastFaults);
    const std::int64_t own = stalled - (waitNs - m_lastWaitNs);
    QMutexLocker locker(&m_lock);
    if (stalled > m_longest.ns) m_longest = {stalled, last, gap};
    if (own > m_longestOwn.ns) m_longestOwn = {own, last, gap};
    // Only the samples of the two longest gaps are kept.
    m_raw.removeIf([this](const Raw& r) { return r.tag != m_longest.tag && r.tag != m_longestOwn.tag; });
}

StallSampler::Stall StallSampler::withSamples(const Kept& kept) const {
    Stall stall = kept.stall;
    stall.ownMs = std::max<double>(0, stall.wallMs - stall.runQueueMs);
    for (const Raw& raw : m_raw) {
        if (raw.tag != kept.tag) continue;
        Sample sample;
        sample.atMs = double(raw.atNs) / 1e6;
        sample.state = raw.state;
        sample.wait = raw.wait;
        char** symbols = backtrace_symbols(const_cast<void* const*>(raw.frames.constData()), int(raw.frames.size()));
        // The first two frames are the handler and the signal's return.
        for (qsizetype f = 2; symbols && f < raw.frames.size(); ++f) sample.frames << frameName(symbols[f]);
        std::free(symbols);
        stall.samples.append(std::move(sample));
    }
    return stall;
}

StallSampler::Step StallSampler::stop() {
    m_timer.stop();
    close(m_clock.nsecsElapsed(), threadCpuNs(), runQueueWaitNs(), majorFaults());
    m_lastBeatNs.store(-1, std::memory_order_release);
    QMutexLocker locker(&m_lock);
    Step step{withSamples(m_longest), withSamples(m_longestOwn)};
    m_raw.clear();
    return step;
}

void printStall(const QString& step, const StallSampler::Stall& stall) {
    std::printf(
        "\n%s: a stall of %.0f ms, from %.0f ms into the step; in it the main thread ran %.0f ms and "
        "waited %.0f ms for a processor; %d major page faults; %lld samples\n",
        qPrintable(step), stall.wallMs, stall.startMs, stall.cpuMs, stall.runQueueMs, stall.majorFaults,
        static_cast<long long>(stall.samples.size()));
    for (const StallSampler::Sample& s : stall.samples) {
        std::printf("  at %.0f ms (state %c, kernel wait %s):\n", s.atMs, s.state, qPrintable(s.wait));
        int shown = 0;
        for (const QString& f : s.frames) {
            std::printf("    %s\n", qPrintable(f));
            if (++shown >= 24) break;
        }
    }
}

}  // namespace bench
