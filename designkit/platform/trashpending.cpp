#include "trashpending.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QSet>
#include <QStandardPaths>

#include <atomic>
#include <mutex>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace orvia::detail {
namespace {

std::atomic<AfterTrashRecord> g_afterRecord{nullptr};

// The Trash folders this process has swept. Records are left behind only by
// moves that were killed, so one look per Trash and process finds them all
// but those of a process killed while this one runs, which the next start
// takes away; looking on every move cost about a tenth of a move's time.
std::mutex g_sweptMutex;
QSet<QByteArray> g_swept;

bool wasSwept(const QByteArray& trashFolder) {
    const std::lock_guard lock(g_sweptMutex);
    return g_swept.contains(trashFolder);
}

// The notes live in this program's own cache, not in the Trash: a Trash is
// shared with every other program of the user, and its folders hold only
// what the Trash itself defines.
UniqueFd openNotesFolder() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + "/trash-moves";
    if (!QDir().mkpath(folder)) return {};
    return openFolderNoLinks(QFile::encodeName(folder));
}

// The note's bytes: the Trash folder, the record's name and the record, each
// ended by a NUL (none of them holds one).
QByteArray noteOf(const QByteArray& trashFolder, const QByteArray& infoName, const QByteArray& record) {
    return trashFolder + '\0' + infoName + '\0' + record + '\0';
}

QByteArray readUpTo(int fd, qsizetype limit) {
    QByteArray out;
    char buffer[4096];
    while (out.size() <= limit) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        out.append(buffer, n);
    }
    return out;
}

// Whether the note's record can go: true when the note is settled (the
// record gone, changed or with its item, or taken away now), false when it
// must stay for a later look (a Trash that could not be read).
bool settle(const TrashFolder& trash, const QByteArray& infoName, const QByteArray& record) {
    UniqueFd info(::openat(trash.info.get(), infoName.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    if (!info.valid()) return errno == ENOENT || errno == ELOOP;
    if (readUpTo(info.get(), record.size()) != record) return true;
    const QByteArray item = infoName.chopped(int(sizeof ".trashinfo") - 1);
    struct stat st {};
    if (::fstatat(trash.files.get(), item.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0) return true;
    if (errno != ENOENT) return false;
    return ::unlinkat(trash.info.get(), infoName.constData(), 0) == 0 || errno == ENOENT;
}

}  // namespace

PendingTrashMove& PendingTrashMove::operator=(PendingTrashMove&& other) noexcept {
    if (this != &other) {
        finish();
        m_folder = std::move(other.m_folder);
        m_note = std::move(other.m_note);
        m_name = std::move(other.m_name);
    }
    return *this;
}

PendingTrashMove PendingTrashMove::begin(const TrashFolder& trash, const QByteArray& infoName,
                                         const QByteArray& record) {
    PendingTrashMove pending;
    pending.m_folder = openNotesFolder();
    if (!pending.m_folder.valid()) return {};
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QByteArray name = QByteArray::number(QRandomGenerator::global()->generate64(), 16) + ".move";
        UniqueFd note(::openat(pending.m_folder.get(), name.constData(),
                               O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
        if (!note.valid()) {
            if (errno == EEXIST) continue;
            return {};
        }
        // A clearing move may lock the note while it is still empty and take
        // it for a dead one's: it is then unlinked, and a fresh one is made.
        struct stat st {};
        if (::flock(note.get(), LOCK_EX) != 0 || ::fstat(note.get(), &st) != 0) return {};
        if (st.st_nlink == 0) continue;
        pending.m_note = std::move(note);
        pending.m_name = name;
        if (!writeAll(pending.m_note.get(), noteOf(trash.folder, infoName, record))) pending.finish();
        return pending;
    }
    return {};
}

void PendingTrashMove::finish() {
    // Unlinked while still locked, so no clearing move reads a note whose
    // move has just ended as a dead one.
    if (m_note.valid()) ::unlinkat(m_folder.get(), m_name.constData(), 0);
    m_note = UniqueFd();
    m_folder = UniqueFd();
    m_name.clear();
}

void clearOrphanRecords(const TrashFolder& trash) {
    if (wasSwept(trash.folder)) return;
    const UniqueFd folder = openNotesFolder();
    if (!folder.valid()) return;
    DIR* dir = ::fdopendir(::openat(folder.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!dir) return;
    // Marked once the notes can be read: two first moves at once may both
    // sweep, which the notes' locks make safe.
    {
        const std::lock_guard lock(g_sweptMutex);
        g_swept.insert(trash.folder);
    }
    QList<QByteArray> names;
    while (const dirent* e = ::readdir(dir)) {
        const QByteArray name(e->d_name);
        if (name.endsWith(".move")) names.append(name);
    }
    ::closedir(dir);
    for (const QByteArray& name : names) {
        UniqueFd note(::openat(folder.get(), name.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
        struct stat st {};
        // A note still locked is a move under way, in this process or another.
        if (!note.valid() || ::fstat(note.get(), &st) != 0 || !S_ISREG(st.st_mode) ||
            ::flock(note.get(), LOCK_EX | LOCK_NB) != 0 || ::fstat(note.get(), &st) != 0 || st.st_nlink == 0)
            continue;
        const QList<QByteArray> parts = readUpTo(note.get(), 1 << 16).split('\0');
        // Written whole, a note splits into three parts and an empty tail; a
        // note cut short by the kill named no record yet.
        const bool whole = parts.size() == 4 && parts[3].isEmpty() && parts[1].endsWith(".trashinfo") &&
                           !parts[1].contains('/');
        if (whole && parts[0] != trash.folder) continue;
        if (!whole || settle(trash, parts[1], parts[2])) ::unlinkat(folder.get(), name.constData(), 0);
    }
}

void forgetSweptTrashFolders() {
    const std::lock_guard lock(g_sweptMutex);
    g_swept.clear();
}

void setAfterTrashRecord(AfterTrashRecord hook) { g_afterRecord.store(hook); }

void runAfterTrashRecord(const QByteArray& infoName) {
    if (const AfterTrashRecord hook = g_afterRecord.load()) hook(infoName);
}

}  // namespace orvia::detail
