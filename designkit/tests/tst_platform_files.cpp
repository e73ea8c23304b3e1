// Trash moves land in a real Trash even when the data folder is missing,
// failures leave the item in place, and reveal falls back to the folders.
#include "filedialogs.h"
#include "files.h"
#include "reveal.h"
#include "trash.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QListView>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace orvia;

namespace {

// Creates every missing parent folder first, then writes the bytes. On a failed open, QVERIFY
// records the failure and returns from this helper only, not from the calling test.
void writeFile(const QString& path, const QByteArray& bytes = "x") {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Returns the permission bits of the path, including setuid, setgid and sticky, or -1 when stat
// fails. stat follows links, so a link reports its target's mode. For example, a folder made with
// 0700 gives 448, which compares equal to 0700.
int modeOf(const QString& path) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return -1;
    return st.st_mode & 07777;
}

}  // namespace

class FilesTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // The XDG data folder for the current test. It does not exist until a trash move creates it.
    QString m_data;
    // The working folder for the current test, which cleanup() checks is still empty.
    QString m_cwd;

    QString path(const QString& rel) const { return m_dir.filePath(rel); }

private slots:
    // The static counter gives each test its own home and working folder. So a trash or info file
    // from an earlier test is never already there to hide a missing step.
    void init() {
        static int round = 0;
        ++round;
        // A data folder that does not exist yet, two levels deep.
        m_data = path(QStringLiteral("home%1/.local/share").arg(round));
        // Setting XDG_DATA_HOME before each test makes every trash move in the process resolve to
        // this test's folder.
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_data));
        m_cwd = path(QStringLiteral("cwd%1").arg(round));
        QDir().mkpath(m_cwd);
        // Changing into an empty folder means any file created from a relative path lands where
        // cleanup() will find it.
        QVERIFY(QDir::setCurrent(m_cwd));
    }

    // Hidden is included, so a stray dot entry such as .Trash or .local counts as well.
    void cleanup() {
        // Nothing may ever land in the current folder.
        QCOMPARE(QDir(m_cwd).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
    }

    void fileGoesToTheTrashWhenTheDataFolderIsMissing() {
        const QString source = path(QStringLiteral("src/a.txt"));
        writeFile(source, "hello");
        // Confirms the precondition: the data folder, two levels below its parent, is absent
        // before the move.
        QVERIFY(!QFileInfo::exists(m_data));
        const TrashResult r = moveToTrash(source);
        QVERIFY2(r.ok, qPrintable(r.error));
        // The item keeps its own name inside Trash/files when no earlier item took that name.
        QCOMPARE(r.trashedPath, m_data + QStringLiteral("/Trash/files/a.txt"));
        QVERIFY(!QFileInfo::exists(source));
        QFile trashed(r.trashedPath);
        QVERIFY(trashed.open(QIODevice::ReadOnly));
        QCOMPARE(trashed.readAll(), QByteArray("hello"));
        QFile info(m_data + QStringLiteral("/Trash/info/a.txt.trashinfo"));
        QVERIFY(info.open(QIODevice::ReadOnly));
        const QByteArray text = info.readAll();
        QVERIFY(text.startsWith("[Trash Info]"));
        QVERIFY(text.contains("Path="));
        // The three trash folders must be private to the owner, mode 0700, even though none of
        // them existed before the move.
        for (const char* sub : {"/Trash", "/Trash/files", "/Trash/info"})
            QCOMPARE(modeOf(m_data + QLatin1String(sub)), 0700);
    }

    void sameNameTwiceKeepsBoth() {
        const QString source = path(QStringLiteral("src2/dup.txt"));
        writeFile(source, "one");
        const TrashResult first = moveToTrash(source);
        writeFile(source, "two");
        const TrashResult second = moveToTrash(source);
        QVERIFY(first.ok && second.ok);
        // The second move finds dup.txt already taken in Trash/files and must pick another name
        // instead of overwriting the first.
        QVERIFY(first.trashedPath != second.trashedPath);
        QVERIFY(detail::isInTrash(second.trashedPath));
    }

    void folderAndLinkMoveAsThemselves() {
        const QString folder = path(QStringLiteral("src3/folder"));
        writeFile(folder + QStringLiteral("/inner.txt"));
        const QString target = path(QStringLiteral("src3/target.txt"));
        writeFile(target, "keep");
        const QString link = path(QStringLiteral("src3/link"));
        // QFile::link makes a symbolic link here. The link must be trashed as a link, and its
        // target must stay where it is.
        QVERIFY(QFile::link(target, link));

        const TrashResult f = moveToTrash(folder);
        QVERIFY2(f.ok, qPrintable(f.error));
        // A folder moves together with its contents, so inner.txt is found under the trashed path.
        QVERIFY(QFileInfo::exists(f.trashedPath + QStringLiteral("/inner.txt")));

        const TrashResult l = moveToTrash(link);
        QVERIFY2(l.ok, qPrintable(l.error));
        QVERIFY(QFileInfo(l.trashedPath).isSymLink());
        QVERIFY(QFileInfo::exists(target));  // the link's target stays put
    }

    void missingItemIsAnError() {
        const TrashResult r = moveToTrash(path(QStringLiteral("nothing-here")));
        QVERIFY(!r.ok);
        // The error text is checked for a fixed phrase, so rewording that message in moveToTrash
        // breaks this test.
        QVERIFY(r.error.contains(QStringLiteral("does not exist")));
    }

    void unusableDataFolderLeavesTheItem() {
        // A data folder under a plain file cannot be made, even by root.
        const QString blocker = path(QStringLiteral("blocker"));
        // blocker is a plain file, so creating blocker/share fails with not-a-directory, and
        // root's permissions cannot get past that.
        writeFile(blocker);
        qputenv("XDG_DATA_HOME", QFile::encodeName(blocker + QStringLiteral("/share")));
        const QString source = path(QStringLiteral("src4/b.txt"));
        writeFile(source);
        const TrashResult r = moveToTrash(source);
        QVERIFY(!r.ok);
        QVERIFY(!r.error.isEmpty());
        // The failed move leaves the source where it was.
        QVERIFY(QFileInfo::exists(source));
    }

    void trashLocations_data() {
        QTest::addColumn<QString>("trashed");
        QTest::addColumn<QString>("infoFile");
        QTest::addColumn<bool>("expected");
        // Paths use @data and @top placeholders, which trashLocations() replaces once the per-test
        // folders are known. uid makes the per-user trash names match the running user.
        const QString uid = QString::number(::getuid());
        // A file in the home trash counts only together with its .trashinfo file; the next row
        // drops that file and expects false.
        QTest::newRow("home trash") << "@data/Trash/files/a"
                                    << "@data/Trash/info/a.trashinfo" << true;
        QTest::newRow("home trash without info") << "@data/Trash/files/a"
                                                 << "" << false;
        // Both per-user layouts at a volume's top are accepted: .Trash-<uid> and .Trash/<uid>.
        QTest::newRow("top .Trash-uid") << "@top/.Trash-" + uid + "/files/a"
                                        << "@top/.Trash-" + uid + "/info/a.trashinfo" << true;
        QTest::newRow("top .Trash/uid") << "@top/.Trash/" + uid + "/files/a"
                                        << "@top/.Trash/" + uid + "/info/a.trashinfo" << true;
        // A trash for uid 99999 is refused, as long as the tests do not run as that uid.
        QTest::newRow("other user's trash") << "@top/.Trash-99999/files/a"
                                            << "@top/.Trash-99999/info/a.trashinfo" << false;
        // files and info folders with no trash folder around them do not count, even with a
        // matching info file.
        QTest::newRow("files under the current folder") << "@top/files/a"
                                                        << "@top/info/a.trashinfo" << false;
        // An empty path is never in a trash, and trashLocations() writes no file for it.
        QTest::newRow("empty") << ""
                               << "" << false;
    }

    void trashLocations() {
        QFETCH(QString, trashed);
        QFETCH(QString, infoFile);
        QFETCH(bool, expected);
        const QString top = path(QStringLiteral("top"));
        // Takes s by value so replace() changes a copy. @data becomes this test's data folder and
        // @top becomes a folder under the temporary dir.
        auto expand = [&](QString s) {
            return s.replace(QStringLiteral("@data"), m_data).replace(QStringLiteral("@top"), top);
        };
        trashed = expand(trashed);
        // The files are really written, so the check sees real files. Only the info path needs
        // expanding here, because it is not passed to isInTrash.
        if (!trashed.isEmpty()) writeFile(trashed);
        if (!infoFile.isEmpty()) writeFile(expand(infoFile));
        QCOMPARE(detail::isInTrash(trashed), expected);
    }

    void revealFallsBackToFolders() {
        QList<QUrl> opened;
        // Turning off the session bus forces the fallback that opens folders. The opener seam
        // records the folders instead of launching anything.
        detail::setUseSessionBus(false);
        detail::setFolderOpener([&](const QUrl& u) { opened << u; });
        revealInFileManager({QStringLiteral("/a/b/one"), QStringLiteral("/a/b/two"), QStringLiteral("/a/c")});
        // The seams are restored before comparing, so a failed comparison does not leave them set
        // for later tests.
        detail::setFolderOpener({});
        detail::setUseSessionBus(true);
        // /a/b/one and /a/b/two share /a/b, which is opened once, and /a/c adds /a. The order
        // follows first appearance.
        QCOMPARE(opened,
                 (QList<QUrl>{QUrl::fromLocalFile(QStringLiteral("/a/b")), QUrl::fromLocalFile(QStringLiteral("/a"))}));
    }

    // A name that is not UTF-8 keeps its bytes in the URL the file manager
    // gets, and in the folder opened when it cannot select.
    void revealNamesTheExactBytes_data() {
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<QString>("uri");
        QTest::addColumn<QString>("folder");
        // 0xff is not valid UTF-8, but it survives as %FF in both the item URI and its parent
        // folder.
        QTest::newRow("not UTF-8") << QByteArray("/tmp/d\xff/copy-\xff.bin")
                                   << QStringLiteral("file:///tmp/d%FF/copy-%FF.bin")
                                   << QStringLiteral("file:///tmp/d%FF");
        // A space becomes %20, a percent sign %25, and each UTF-8 byte its own escape. So "50% "
        // followed by two bytes becomes 50%25%20%C3%A9.
        QTest::newRow("spaces, percent, UTF-8")
            << QByteArray("/tmp/a b/50% \xc3\xa9") << QStringLiteral("file:///tmp/a%20b/50%25%20%C3%A9")
            << QStringLiteral("file:///tmp/a%20b");
        QTest::newRow("top level") << QByteArray("/x") << QStringLiteral("file:///x") << QStringLiteral("file:///");
    }
    void revealNamesTheExactBytes() {
        QFETCH(QByteArray, path);
        QFETCH(QString, uri);
        QFETCH(QString, folder);
        // localFileUrl builds the URL from raw bytes, so no text decoding gets a chance to alter
        // them.
        const QUrl url = localFileUrl(path);
        QVERIFY(url.isValid());
        QCOMPARE(detail::showItemsUris({url}), QStringList{uri});
        // This is a round trip: percent-decoding the fully encoded path must give back the exact
        // input bytes.
        QCOMPARE(QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()), path);
        QList<QUrl> opened;
        detail::setUseSessionBus(false);
        detail::setFolderOpener([&](const QUrl& u) { opened << u; });
        // The same URL passed twice must still open its folder only once, as the size check below
        // requires.
        revealItemsInFileManager({url, url});
        detail::setFolderOpener({});
        detail::setUseSessionBus(true);
        QCOMPARE(opened.size(), 1);
        QCOMPARE(opened.front().toString(QUrl::FullyEncoded), folder);
    }

    void folderDialogAllowsSeveral() {
        QFileDialog several;
        // true asks for several folders, which must switch every list view named listView to
        // extended selection.
        configureFolderDialog(several, true);
        QCOMPARE(several.fileMode(), QFileDialog::Directory);
        const auto views = several.findChildren<QListView*>(QStringLiteral("listView"));
        QVERIFY(!views.isEmpty());
        for (auto* v : views) QCOMPARE(v->selectionMode(), QAbstractItemView::ExtendedSelection);

        QFileDialog one;
        configureFolderDialog(one, false);
        QCOMPARE(one.fileMode(), QFileDialog::Directory);
        // A single-folder dialog hides files with ShowDirsOnly. The several-folder dialog is not
        // checked for that option.
        QVERIFY(one.testOption(QFileDialog::ShowDirsOnly));

        QFileDialog labelled;
        configureFolderDialog(labelled, true, QStringLiteral("Never Scan"));
        // The third argument sets the text of the dialog's accept button.
        QCOMPARE(labelled.labelText(QFileDialog::Accept), QStringLiteral("Never Scan"));
    }

    // Every chooser goes through the one seam; no dialog opens while it
    // answers, and what each asked for is recorded.
    void choosersAnswerThroughTheSeam() {
        QList<ChooserRequest> asked;
        // The seam captures this by reference, so clearing it later makes every chooser see an
        // empty answer, the same as a cancel. The trailing slash in /a/b/ exercises normalisation.
        QStringList answer{QStringLiteral("/a/b/"), QStringLiteral("/c")};
        setChooserAnswer([&](const ChooserRequest& r) {
            asked << r;
            return answer;
        });
        QVERIFY(hasChooserAnswer());
        // chooseFolders strips the trailing slash, so /a/b/ comes back as /a/b.
        QCOMPARE(chooseFolders(QStringLiteral("Protect Folders"), true, {}, nullptr, QStringLiteral("Protect")),
                 (QStringList{QStringLiteral("/a/b"), QStringLiteral("/c")}));
        QCOMPARE(asked.last().kind, ChooserRequest::Kind::folders);
        QCOMPARE(asked.last().confirmLabel, QStringLiteral("Protect"));
        QVERIFY(asked.last().several);
        // A single-folder chooser keeps only the first answer.
        QCOMPARE(chooseFolders(QStringLiteral("One"), false), QStringList{QStringLiteral("/a/b")});
        // chooseFiles returns the answer as given, trailing slash included.
        QCOMPARE(chooseFiles(QStringLiteral("Images"), {QStringLiteral("Images (*.png)")}), answer);
        QCOMPARE(asked.last().kind, ChooserRequest::Kind::files);
        QCOMPARE(asked.last().nameFilters, QStringList{QStringLiteral("Images (*.png)")});
        QCOMPARE(chooseFile(QStringLiteral("One file")), answer.first());
        // lastChooserRequest() reports the same request the seam just received, including the
        // suggested file name.
        QCOMPARE(chooseSaveFile(QStringLiteral("Export"), QStringLiteral("duplicates.csv")), answer.first());
        QCOMPARE(lastChooserRequest().suggestedName, QStringLiteral("duplicates.csv"));
        QCOMPARE(lastChooserRequest().kind, ChooserRequest::Kind::saveFile);

        answer.clear();  // a cancel
        QCOMPARE(chooseFolders(QStringLiteral("x"), true), QStringList());
        QCOMPARE(chooseFile(QStringLiteral("x")), QString());
        QCOMPARE(chooseSaveFile(QStringLiteral("x"), QStringLiteral("y")), QString());
        // Eight chooser calls were made: five answered and three cancelled. Each one was recorded,
        // cancels included.
        QCOMPARE(asked.size(), 8);
        // An empty function removes the seam, after which hasChooserAnswer() is false.
        setChooserAnswer({});
        QVERIFY(!hasChooserAnswer());
    }

    void qmlSeamAnswersEveryChooser() {
        // The QML-facing Files wrapper installs a fixed answer through the same seam that
        // hasChooserAnswer() reports on.
        Files::answerChoosers({QStringLiteral("/x"), QStringLiteral("/y")});
        QCOMPARE(Files::chooseFolders(QStringLiteral("Never Scan"), true, {}, QStringLiteral("Never Scan")),
                 (QStringList{QStringLiteral("/x"), QStringLiteral("/y")}));
        // The request comes back as a map with its kind as text, here folders, so QML can read it.
        const QVariantMap r = Files::lastChooserRequest();
        QCOMPARE(r.value(QStringLiteral("kind")).toString(), QStringLiteral("folders"));
        QCOMPARE(r.value(QStringLiteral("confirmLabel")).toString(), QStringLiteral("Never Scan"));
        QCOMPARE(Files::chooseFiles(QStringLiteral("f")), (QStringList{QStringLiteral("/x"), QStringLiteral("/y")}));
        // chooseFile gives the first of the two answers.
        QCOMPARE(Files::chooseFile(QStringLiteral("f")), QStringLiteral("/x"));
        Files::stopAnsweringChoosers();
        QVERIFY(!hasChooserAnswer());
    }
};

int main(int argc, char* argv[]) {
    // This is QApplication rather than QGuiApplication, because QFileDialog is a widget.
    QApplication app(argc, argv);
    FilesTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_platform_files.moc"
