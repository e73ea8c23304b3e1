// A small folder tree for tests that run the real engine: duplicate files,
// a name that is not valid UTF-8, and folders that are identical or hold
// most of one another.
#pragma once

#include "scanvalues.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <unistd.h>

namespace kelvaro::app::test {

class ScanTree {
public:
    ScanTree() {
        const QByteArray x = pattern('x', 5000);
        const QByteArray y = pattern('y', 300);
        const QByteArray z = pattern('z', 700);
        write(QStringLiteral("a/x.bin"), x);
        write(QStringLiteral("b/x.bin"), x);
        write(QStringLiteral("c/y.txt"), y);
        write(QStringLiteral("d/y.txt"), y);
        write(QStringLiteral("e/y copy.txt"), y);
        write(QStringLiteral("u/unique.dat"), pattern('u', 900));
        write(QStringLiteral("w/z.bin"), z);
        writeRaw(rawName(), z);
        for (const char* folder : {"p", "q"}) {
            write(QString::fromLatin1(folder) + QStringLiteral("/one.dat"), pattern('1', 1100));
            write(QString::fromLatin1(folder) + QStringLiteral("/two.dat"), pattern('2', 1200));
            write(QString::fromLatin1(folder) + QStringLiteral("/three.dat"), pattern('3', 1300));
        }
        write(QStringLiteral("r/one.dat"), pattern('1', 1100));
        write(QStringLiteral("r/two.dat"), pattern('2', 1200));
    }

    // QDir cannot remove a name that has no QString form.
    ~ScanTree() { ::unlink(rawName().constData()); }

    QString root() const { return m_dir.filePath(QStringLiteral("tree")); }
    QString path(const QString& rel) const { return root() + u'/' + rel; }
    // The results file, beside the tree.
    QString store() const { return m_dir.filePath(QStringLiteral("last.kvs")); }
    QString scratch(const QString& name) const { return m_dir.filePath(name); }

    ScanOptions options() const {
        ScanOptions o;
        o.paths = {root()};
        o.minSize = 1;
        o.includeHidden = true;
        o.analyzeDirs = true;
        o.threads = 2;
        return o;
    }

    static QByteArray pattern(char seed, int size) {
        QByteArray b(size, '\0');
        for (int i = 0; i < size; ++i) b[i] = static_cast<char>(seed + i % 23);
        return b;
    }

private:
    void write(const QString& rel, const QByteArray& content) { writeRaw(QFile::encodeName(path(rel)), content); }
    // By bytes: a name that is not valid UTF-8 has no QString form.
    static void writeRaw(const QByteArray& path, const QByteArray& content) {
        QDir().mkpath(QFile::decodeName(path.left(path.lastIndexOf('/'))));
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd < 0) return;
        if (::write(fd, content.constData(), static_cast<size_t>(content.size())) != content.size())
            ::unlink(path.constData());
        ::close(fd);
    }

    QByteArray rawName() const { return QFile::encodeName(path(QStringLiteral("w"))) + "/z-\xff.bin"; }

    QTemporaryDir m_dir;
};

}  // namespace kelvaro::app::test
