// The duplicate scan model's selection: hand picks and the bulk rule with
// its plan, pins and keep rules, protection, delete with progress, Stop and
// the report, and export.
#include "duplicatescanfixture.h"
#include "duplicatetexts.h"
#include "planface.h"

class DuplicatesSelectionTest : public QObject {
    Q_OBJECT

    ScanStores m_stores;

private slots:
    void initTestCase() { m_stores.open(); }
    void init() { m_stores.clear(); }

    // Selection ----------------------------------------------------------------

    void bulkUntickAsksForAPlan() {
        Fixture f;
        KV_SCANNED(f);
        f.model->selection()->selectAllDuplicates();
        QTRY_VERIFY(f.model->selection()->plan() && !f.model->selection()->planLoading());
        QTRY_VERIFY(!f.model->pages()->loadingPage() && f.model->pages()->rows().front().bulk);
        const GroupRow row = f.model->pages()->rows().front();
        QCOMPARE(f.model->selection()->rowState(row), RowState::all);
        QCOMPARE(f.model->selection()->selectedCount(), 3);
        QVERIFY(!f.model->selection()->isSelected(row.files[0], 0, row));  // the keeper

        const int plans = callCount(f.fake, kPlan);
        QSignalSpy ticks(f.model->pages()->rowsModel(), &QAbstractItemModel::dataChanged);
        f.model->selection()->setSelection({1}, row, false);
        QCOMPARE(f.model->selection()->bulk()->excluded, QSet<QString>{row.files[1].path});
        QCOMPARE(f.model->selection()->rowState(row), RowState::none);
        QTRY_COMPARE(callCount(f.fake, kPlan), plans + 1);
        QVERIFY(!ticks.isEmpty());
        QCOMPARE(queryOf(callTexts(f.fake, kPlan).last())["excluded"].toArray().size(), 1);
        f.model->selection()->setSelection({1}, row, true);
        QVERIFY(f.model->selection()->bulk()->excluded.isEmpty());
        QTRY_COMPARE(callCount(f.fake, kPlan), plans + 2);
    }

    // The review sheet confirms only what it shows: a selection, and for a
    // bulk selection its plan, never while a plan is on its way.
    void confirmWaitsForTheBulkPlan() {
        Fixture f;
        KV_SCANNED(f);
        QSignalSpy confirm(f.model->selection(), &CopySelection::canConfirmDeleteChanged);
        QVERIFY(!f.model->selection()->canConfirmDelete());
        const GroupRow row = f.model->pages()->rows().front();
        f.model->selection()->setSelection({1}, row, true);
        QVERIFY(f.model->selection()->canConfirmDelete());
        QVERIFY(!confirm.isEmpty());
        f.model->selection()->clearSelection();
        QVERIFY(!f.model->selection()->canConfirmDelete());
        f.model->selection()->selectAllDuplicates();
        QVERIFY(f.model->selection()->planLoading());
        QVERIFY(!f.model->selection()->canConfirmDelete());
        QTRY_VERIFY(f.model->selection()->plan() && !f.model->selection()->planLoading());
        QVERIFY(f.model->selection()->canConfirmDelete());
    }

    // "Select All" takes the folder being browsed, else every filtered group.
    void selectAllTakesTheBrowsedFolder_data() {
        QTest::addColumn<QString>("under");
        QTest::newRow("no folder browsed") << QString();
        QTest::newRow("a folder browsed") << QStringLiteral("/data/x");
    }
    void selectAllTakesTheBrowsedFolder() {
        QFETCH(QString, under);
        Fixture f;
        KV_SCANNED(f);
        if (!under.isEmpty()) f.model->pages()->filters()->setFacetUnder(under);
        f.model->selection()->selectAllShown();
        QVERIFY(f.model->selection()->hasBulk());
        QCOMPARE(f.model->selection()->bulk()->filters.under, under.isEmpty() ? std::nullopt : std::optional(under));
        QCOMPARE(f.model->selection()->deleteOnly(), under.isEmpty() ? QStringList() : QStringList{under});
    }

    // A copy picked by hand frees its group's size, or nothing when its file
    // keeps another name (a hard link); it counts as a copy either way, and
    // the figure follows what the next page says of the file.
    void handPickWithoutPlan_data() {
        QTest::addColumn<bool>("linked");
        QTest::newRow("the file's only name") << false;
        QTest::newRow("the file keeps another name") << true;
    }
    void handPickWithoutPlan() {
        QFETCH(bool, linked);
        const std::uint64_t size = 3145728;
        Fixture f;
        *f.groupSize = size;
        *f.bLinked = linked;
        KV_SCANNED(f);
        const GroupRow row = f.model->pages()->rows().front();
        QCOMPARE(row.files[1].linked, linked);
        f.model->selection()->setSelection({1}, row, true);
        const std::uint64_t freed = linked ? 0 : size;
        QCOMPARE(f.model->selection()->handPicked(), (QMap<QString, std::uint64_t>{{row.files[1].path, freed}}));
        QCOMPARE(f.model->selection()->selectedBytes(), freed);
        QCOMPARE(f.model->selection()->selectedCount(), 1);
        QCOMPARE(f.model->selection()->rowState(row), RowState::all);
        *f.bLinked = !linked;
        f.model->pages()->selectionChanged();
        QTRY_VERIFY(!f.model->pages()->loadingPage() && f.model->pages()->rows().front().files[1].linked != linked);
        QTRY_COMPARE(f.model->selection()->selectedBytes(), size - freed);
        QCOMPARE(f.model->selection()->selectedCount(), 1);
        // Nothing has asked for a plan.
        const int plans = callCount(f.fake, kPlan);
        f.model->selection()->refreshPlan();
        QVERIFY(!f.model->selection()->plan());
        QVERIFY(!f.model->selection()->planLoading());
        QCOMPARE(callCount(f.fake, kPlan), plans);
        // Pinning the picked copy unticks it, and reloads nothing.
        const int pages = callCount(f.fake, kRows);
        f.model->selection()->setPin(row.files[1].path, row);
        QVERIFY(f.model->selection()->handPicked().isEmpty());
        f.model->selection()->setPin(std::nullopt, row);
        QVERIFY(f.model->selection()->pins().isEmpty());
        // Without a bulk selection, clearing sends no page query.
        f.model->selection()->clearSelection();
        QCOMPARE(callCount(f.fake, kRows), pages);
    }

    // A copy picked by hand that later becomes the group's kept copy (the
    // keep rules changed, and the page came back with another keeper) is
    // never shown ticked, and the group's tick counts only the others.
    void keptCopyIsNeverTickedAfterAHandPick() {
        Fixture f;
        KV_SCANNED(f);
        QAbstractItemModelTester rows(f.model->pages()->rowsModel());
        const GroupRow row = f.model->pages()->rows().front();
        f.model->selection()->setSelection({1}, row, true);
        QVERIFY(f.model->selection()->isSelected(row.files[1], 1, row));
        GroupRow rekept = row;
        rekept.keeper = row.files[1].path;
        rekept.targets = {true, false};
        QVERIFY(!f.model->selection()->isSelected(rekept.files[1], 1, rekept));
        QCOMPARE(f.model->selection()->rowState(rekept), RowState::none);
    }

    // The ticks, the counts and the delete list follow one rule: a copy
    // picked by hand that the keep rules or the removal of a pin make the
    // group's kept copy is neither ticked, nor counted, nor sent, while a
    // pick in another group still goes. Until the page comes back under the
    // new rules, the ticks and the count agree.
    void pickThatBecomesTheKeeperNeverGoes_data() {
        QTest::addColumn<bool>("byUnpin");
        QTest::newRow("keep rules changed") << false;
        QTest::newRow("pin removed") << true;
    }
    void pickThatBecomesTheKeeperNeverGoes() {
        QFETCH(bool, byUnpin);
        Fixture f;
        // Group i keeps /g/<i>/a, or its pin; under "newest", group 0 keeps b.
        f.fake.answerFns.insert(kRows, [total = f.groups](const QByteArray& text) {
            const QJsonObject keep = queryOf(text)["keep"].toObject();
            QMap<QString, QString> pins;
            for (const QJsonValue& p : keep["pins"].toArray())
                pins.insert(p.toObject()["hash"].toString(), p.toObject()["path"].toString());
            const bool newest = keep["fallback"].toString() == QLatin1String("newest");
            return pagedAnswer(total, [pins, newest](int i) {
                const QString base = QStringLiteral("/g/%1/").arg(i);
                const QString keeper = pins.value(QStringLiteral("h%1").arg(i),
                                                  base + (newest && i == 0 ? u'b' : u'a'));
                const bool aKept = keeper == base + u'a';
                return "{\"hash\":\"h" + QByteArray::number(i) +
                       "\",\"count\":2,\"size\":1000,\"savings\":1000,"
                       "\"files\":" +
                       jsonList({base + u'a', base + u'b'}) + ",\"mtimes\":[0,0],\"keeper\":" + jsonText(keeper) +
                       ",\"locked\":[false,false],\"targets\":[" + (aKept ? "false,true" : "true,false") +
                       "],\"bulk\":false}";
            })(text);
        });
        KV_SCANNED(f);
        ValueListModel* rows = f.model->pages()->rowsModel();
        QAbstractItemModelTester tester(rows);
        const auto ticks = [&](int row) { return rows->data(rows->index(row), rows->role("ticks")).toList(); };
        const auto tickedOnPage = [&] {
            int n = 0;
            for (int r = 0; r < rows->rowCount(); ++r)
                for (const QVariant& t : ticks(r)) n += t.toBool() ? 1 : 0;
            return n;
        };

        if (byUnpin) {
            f.model->selection()->setPinAt(0, QStringLiteral("/g/0/b"));
            f.model->pages()->selectionChanged();
            QTRY_VERIFY(!f.model->pages()->loadingPage() &&
                        f.model->pages()->rows().front().keeper == QStringLiteral("/g/0/b"));
        }
        const int pickIndex = byUnpin ? 0 : 1;
        const QString picked = f.model->pages()->rows().front().files[pickIndex].path;
        f.model->selection()->setSelectionAt(0, {pickIndex}, true);
        f.model->selection()->setSelectionAt(1, {1}, true);
        QCOMPARE(f.model->selection()->selectedCount(), 2);
        QVERIFY(ticks(0)[pickIndex].toBool());

        if (byUnpin) f.model->selection()->unpin(QStringLiteral("h0"));
        else f.model->keepPrefs()->setFallback(KeepFallback::newest);
        QCOMPARE(f.model->selection()->selectedCount(), tickedOnPage());
        f.model->pages()->selectionChanged();  // what the screen does on every keep change
        QTRY_VERIFY(!f.model->pages()->loadingPage() && f.model->pages()->rows().front().keeper == picked);

        QCOMPARE(ticks(0), (QVariantList{false, false}));
        QCOMPARE(f.model->selection()->rowState(f.model->pages()->rows().front()), RowState::none);
        QCOMPARE(f.model->selection()->selectedCount(), 1);
        QCOMPARE(f.model->selection()->selectedCount(), tickedOnPage());
        QCOMPARE(f.model->selection()->handPickedCount(), 1);
        QCOMPARE(f.model->selection()->selectedBytes(), std::uint64_t(1000));
        f.fake.answers.insert(kDelete, reportJson(1));
        KV_AWAIT(f.model->selection()->deleteSelected(false));
        const QJsonArray extra = queryOf(callTexts(f.fake, kDelete).front())["extra"].toArray();
        QCOMPARE(extra, (QJsonArray{QStringLiteral("/g/1/b")}));
    }

    // Two copies whose names differ only in bytes that are not UTF-8 both
    // read "copy-\uFFFD.bin"; the engine sends their exact bytes beside the
    // text. Ticking one ticks one, the review counts one, and the delete
    // names that one by its bytes.
    void lookAlikeNamesAreTwoCopies() {
        Fixture f;
        const QByteArray ff = QByteArray("/g/copy-\xff.bin").toBase64();
        const QByteArray fe = QByteArray("/g/copy-\xfe.bin").toBase64();
        f.fake.answerFns.insert(kRows, [ff, fe](const QByteArray&) {
            return "{\"rows\":[{\"hash\":\"h0\",\"count\":3,\"size\":10,\"savings\":20,"
                   "\"files\":[\"/g/keep.bin\",\"/g/copy-\xef\xbf\xbd.bin\",\"/g/copy-\xef\xbf\xbd.bin\"],"
                   "\"files_bytes\":[null,\"" +
                   ff + "\",\"" + fe +
                   "\"],"
                   "\"mtimes\":[0,0,0],\"keeper\":\"/g/keep.bin\",\"locked\":[false,false,false],"
                   "\"targets\":[false,true,true],\"bulk\":false}],\"total\":1,\"offset\":0}";
        });
        *f.groups = 1;
        KV_SCANNED(f);
        ValueListModel* model = f.model->pages()->rowsModel();
        QAbstractItemModelTester rows(model);
        const GroupRow row = f.model->pages()->rows().front();
        QCOMPARE(pathBytes(row.files[1].path), QByteArray("/g/copy-\xff.bin"));
        QCOMPARE(pathBytes(row.files[2].path), QByteArray("/g/copy-\xfe.bin"));
        // The row's files as the views read them keep those bytes too.
        const QVariantList files = model->data(model->index(0), model->role("files")).toList();
        QCOMPARE(files.size(), 3);
        QCOMPARE(pathBytes(files[1].value<GroupFileFace>().path), QByteArray("/g/copy-\xff.bin"));
        QCOMPARE(pathBytes(files[2].value<GroupFileFace>().path), QByteArray("/g/copy-\xfe.bin"));
        f.model->selection()->setSelection({1}, row, true);
        QVERIFY(f.model->selection()->isSelected(row.files[1], 1, row));
        QVERIFY(!f.model->selection()->isSelected(row.files[2], 2, row));
        QCOMPARE(f.model->selection()->rowState(row), RowState::some);
        QCOMPARE(f.model->selection()->selectedCount(), 1);
        f.fake.answers.insert(kDelete, reportJson(1));
        KV_AWAIT(f.model->selection()->deleteSelected(false));
        const QJsonArray extra = queryOf(callTexts(f.fake, kDelete).front())["extra"].toArray();
        QCOMPARE(extra.size(), 1);
        QCOMPARE(extra[0].toObject()["bytes"].toString(), QString::fromLatin1(ff));
    }

    // A copy ticked by hand before "Select All" counts once: the rule's plan
    // and its delete leave it to the picks, which carry it on their own.
    void picksBeforeABulkSelectionCount() {
        Fixture f;
        KV_SCANNED(f);
        const GroupRow row = f.model->pages()->rows().front();
        f.model->selection()->setSelection({1}, row, true);
        // The engine's plan of the rule without that copy.
        f.fake.answers.insert(
            kPlan, R"({"groups":2,"files":2,"bytes":2000,"locked":0,"untouched":0,"from":{"facets":[],"total":0}})");
        f.model->selection()->selectAllDuplicates();
        QCOMPARE(f.model->selection()->selectedCount(), 1);  // no plan yet
        QTRY_VERIFY(f.model->selection()->plan());
        const QJsonArray excluded = queryOf(callTexts(f.fake, kPlan).last())["excluded"].toArray();
        QCOMPARE(excluded.size(), 1);
        QCOMPARE(excluded[0].toString(), row.files[1].path);
        QCOMPARE(f.model->selection()->selectedCount(), 3);
        QCOMPARE(f.model->selection()->selectedBytes(), std::uint64_t(3000));
        QVERIFY(f.model->selection()->bulk()->excluded.isEmpty());  // the rule itself is as chosen

        f.fake.answers.insert(kDelete, reportJson(3));
        KV_AWAIT(f.model->selection()->deleteSelected(false));
        const QJsonObject sent = queryOf(callTexts(f.fake, kDelete).front());
        QCOMPARE(sent["rule"].toObject()["excluded"].toArray(), excluded);
        QCOMPARE(sent["extra"].toArray().size(), 1);
    }

    // A copy picked from a line drawn before "Select All" (its group not yet
    // shown as covered) is left out of the rule's plan as soon as it is
    // picked, and back in once unpicked.
    void pickUnderABulkSelectionAsksForAPlan() {
        Fixture f;
        KV_SCANNED(f);
        const GroupRow drawnBefore = f.model->pages()->rows().front();
        f.model->selection()->selectAllDuplicates();
        QTRY_VERIFY(f.model->selection()->plan() && !f.model->selection()->planLoading());
        const int plans = callCount(f.fake, kPlan);
        f.model->selection()->setSelection({1}, drawnBefore, true);
        QTRY_COMPARE(callCount(f.fake, kPlan), plans + 1);
        const QJsonArray excluded = queryOf(callTexts(f.fake, kPlan).last())["excluded"].toArray();
        QCOMPARE(excluded, QJsonArray{drawnBefore.files[1].path});
        f.model->selection()->setSelection({1}, drawnBefore, false);
        QTRY_COMPARE(callCount(f.fake, kPlan), plans + 2);
        QVERIFY(queryOf(callTexts(f.fake, kPlan).last())["excluded"].toArray().isEmpty());
    }

    void selectDuplicatesInAFolderKeepsThePage() {
        Fixture f;
        *f.groups = 400;
        KV_SCANNED(f);
        f.model->pages()->scheduleReload(3, false);
        QTRY_COMPARE(f.model->pages()->page(), 3);
        f.model->selection()->selectDuplicates(QStringLiteral("/g"));
        QCOMPARE(f.model->selection()->deleteOnly(), QStringList{"/g"});
        QCOMPARE(f.model->selection()->bulk()->filters.under, std::optional<QString>(QStringLiteral("/g")));
        QTRY_VERIFY(!f.model->pages()->loadingPage() && f.model->selection()->plan());
        QCOMPARE(f.model->pages()->page(), 3);
        QCOMPARE(queryOf(callTexts(f.fake, kPlan).last())["keep"].toObject()["delete_only_under"].toArray().size(), 1);
    }

    void keepSpecOrdersPins() {
        Fixture f;
        GroupRow b, a;
        b.hash = QStringLiteral("b");
        a.hash = QStringLiteral("a");
        f.model->selection()->setPin(QStringLiteral("/pb"), b);
        f.model->selection()->setPin(QStringLiteral("/pa"), a);
        const KeepSpec spec = f.model->keepSpec();
        QCOMPARE(spec.pins.size(), 2);
        QCOMPARE(spec.pins[0].hash, QStringLiteral("a"));
        QCOMPARE(spec.pins[1].hash, QStringLiteral("b"));
    }

    void keepSpecFollowsThePreferences() {
        Fixture f;
        QSignalSpy changes(f.model.get(), &DuplicateScanViewModel::keepSpecChanged);
        f.model->keepPrefs()->setPreferUnder({QStringLiteral("/keep")});
        f.model->keepPrefs()->setFallback(KeepFallback::newest);
        QCOMPARE(changes.size(), 2);
        const KeepSpec spec = f.model->keepSpec();
        QCOMPARE(spec.preferUnder, QStringList{"/keep"});
        QCOMPARE(spec.fallback, KeepFallback::newest);
        f.model->selection()->selectDuplicates(QStringLiteral("/only"));
        QCOMPARE(changes.size(), 3);
        QCOMPARE(f.model->keepSpec().deleteOnlyUnder, QStringList{"/only"});
    }

    // Whatever changes the keep rules, the page on show and the plan of the
    // bulk selection are asked for again with the new rules, by the model
    // alone (no screen in between).
    void keepRuleEditsAskAgain_data() {
        QTest::addColumn<int>("edit");
        QTest::newRow("pin") << 0;
        QTest::newRow("delete-only folder") << 1;
        QTest::newRow("preferred folder") << 2;
        QTest::newRow("fallback") << 3;
        QTest::newRow("rule by type") << 4;
        // The keep rules sheet of another window writes the same store.
        QTest::newRow("preferred folder in another window") << 5;
    }
    void keepRuleEditsAskAgain() {
        QFETCH(int, edit);
        Fixture f;
        KV_SCANNED(f);
        f.model->selection()->selectAllDuplicates();
        QTRY_VERIFY(f.model->selection()->plan() && !f.model->selection()->planLoading() &&
                    !f.model->pages()->loadingPage());
        const int pages = callCount(f.fake, kRows);
        const int plans = callCount(f.fake, kPlan);
        const QJsonObject keepBefore = queryOf(callTexts(f.fake, kPlan).last())["keep"].toObject();
        switch (edit) {
        case 0: f.model->selection()->setPin(QStringLiteral("/g/0/b"), f.model->pages()->rows().front()); break;
        case 1: f.model->selection()->setDeleteOnly({QStringLiteral("/g/1")}); break;
        case 2: f.model->keepPrefs()->setPreferUnder({QStringLiteral("/g/2")}); break;
        case 3: f.model->keepPrefs()->setFallback(KeepFallback::newest); break;
        case 4:
            f.model->keepPrefs()->setByType(
                {KeepTypeRule{QStringLiteral(".jpg"), {QStringLiteral("/g")}, {}, KeepFallback::oldest}});
            break;
        case 5: KeepPreferences().setPreferUnder({QStringLiteral("/g/2")}); break;
        }
        QTRY_VERIFY(callCount(f.fake, kRows) > pages && callCount(f.fake, kPlan) > plans);
        QTRY_VERIFY(!f.model->selection()->planLoading() && !f.model->pages()->loadingPage());
        const QJsonObject keepAfter = queryOf(callTexts(f.fake, kPlan).last())["keep"].toObject();
        QVERIFY(keepAfter != keepBefore);
        QCOMPARE(queryOf(callTexts(f.fake, kRows).last())["keep"].toObject(), keepAfter);
    }

    void neverScanRulesReachTheEngine() {
        orvia::UserDefaults::standard().setValue(
            QStringLiteral("customExcludes"),
            QVariantList{QStringLiteral("node_modules"), QStringLiteral("/data/tmp")});
        Fixture f;
        KV_SCANNED(f);
        QVERIFY(f.engine.calls.contains(QStringLiteral("xname node_modules")));
        QVERIFY(f.engine.calls.contains(QStringLiteral("xpath /data/tmp")));
    }

    // Stored Never Scan paths, stored protected folders and the folders to
    // scan reach the engine as their exact bytes when they are not UTF-8.
    void storedPathsReachTheEngineExactly() {
        const QByteArray never("/data/t\xff");
        const QByteArray kept("/data/p\xfe");
        orvia::UserDefaults::standard().setValue(QStringLiteral("customExcludes"), QVariantList{never});
        orvia::UserDefaults::standard().setValue(QStringLiteral("protectedFolders"),
                                                 QVariantList{kept, QStringLiteral("/data/plain")});
        Fixture f;
        f.model->setup()->setFolders({pathKey("/data/r\xfd")});
        KV_SCANNED(f);
        QVERIFY(f.engine.calls.contains(QStringLiteral("xpath ") + pathKey(never)));
        QVERIFY(f.engine.calls.contains(QStringLiteral("root ") + pathKey("/data/r\xfd")));
        QCOMPARE(callTexts(f.fake, QStringLiteral("set_protected")).last(),
                 "[{\"bytes\":\"" + kept.toBase64() + "\"},\"/data/plain\"]");
    }

    // Protection added while results are open, here or in Settings: the
    // engine has it before anything is asked again, and the rows and the
    // plan of the review follow it; the header's reclaim stays the scan's.
    void protectionAddedWhileOpenIsFollowed_data() {
        QTest::addColumn<bool>("inSettings");
        QTest::newRow("here") << false;
        QTest::newRow("in Settings") << true;
    }
    void protectionAddedWhileOpenIsFollowed() {
        QFETCH(bool, inSettings);
        Fixture f;
        KV_SCANNED(f);
        f.model->selection()->selectAllDuplicates();
        QTRY_VERIFY(f.model->selection()->plan() && !f.model->selection()->planLoading());
        QCOMPARE(f.model->selection()->selectedCount(), 3);
        QCOMPARE(f.model->overviewFace().reclaimText, QStringLiteral("10 bytes"));
        const int pages = callCount(f.fake, kRows);
        f.fake.answers.insert(
            kPlan, R"({"groups":1,"files":1,"bytes":1000,"locked":2,"untouched":2,"from":{"facets":[],"total":0}})");
        if (inSettings) ProtectedFolders::shared().add(QStringLiteral("/g/1"));
        else KV_AWAIT(f.model->protect(QStringLiteral("/g/1")));
        QTRY_COMPARE(callTexts(f.fake, QStringLiteral("set_protected")).last(), QByteArray(R"(["/g/1"])"));
        QTRY_VERIFY(!f.model->selection()->planLoading() && f.model->selection()->selectedCount() == 1);
        QTRY_VERIFY(callCount(f.fake, kRows) > pages);
        QCOMPARE(f.model->overviewFace().reclaimText, QStringLiteral("10 bytes"));
    }

    void protectGoesThroughTheSharedStore() {
        Fixture f;
        KV_SCANNED(f);
        const int pages = callCount(f.fake, kRows);
        const int applied = callCount(f.fake, QStringLiteral("set_protected"));
        KV_AWAIT(f.model->protect(QStringLiteral("/data/keep/")));
        QCOMPARE(ProtectedFolders::shared().folders(), QStringList{"/data/keep"});
        QCOMPARE(orvia::UserDefaults::standard().value(QStringLiteral("protectedFolders")).toStringList(),
                 QStringList{"/data/keep"});
        QCOMPARE(callTexts(f.fake, QStringLiteral("set_protected")).last(), QByteArray(R"(["/data/keep"])"));
        QTRY_COMPARE(callCount(f.fake, kRows), pages + 1);
        // Applied once: the store's change is this model's own.
        QCOMPARE(callCount(f.fake, QStringLiteral("set_protected")), applied + 1);
        // Already listed: applied again all the same; a refusal is shown.
        f.fake.protectedStatus = -1;
        f.fake.errorText = "not now";
        KV_AWAIT(f.model->protect(QStringLiteral("/data/keep")));
        QCOMPARE(f.model->errorMessage(), QStringLiteral("Could not protect /data/keep: not now"));
        QCOMPARE(ProtectedFolders::shared().folders(), QStringList{"/data/keep"});
    }

    // Delete --------------------------------------------------------------------

    void deleteCarriesTheCurrentKeepRules() {
        Fixture f;
        KV_SCANNED(f);
        f.model->selection()->selectAllDuplicates();
        QTRY_VERIFY(f.model->selection()->plan());
        f.model->selection()->setPin(QStringLiteral("/g/0/b"), f.model->pages()->rows().front());
        f.fake.answers.insert(kDelete, reportJson(0));
        KV_AWAIT(f.model->selection()->deleteSelected(false));
        const QJsonObject sent = queryOf(callTexts(f.fake, kDelete).front());
        const QJsonArray pins = sent["rule"].toObject()["keep"].toObject()["pins"].toArray();
        QCOMPARE(pins.size(), 1);
        QCOMPARE(pins[0].toObject()["hash"].toString(), QStringLiteral("h0"));
        // Nothing deleted: the report is kept, the selection cleared, nothing
        // reloaded; the report says why and is no success.
        QCOMPARE(f.model->selection()->run()->report()->deleted, std::uint64_t(0));
        QVERIFY(!f.model->selection()->run()->reportFace().success);
        QVERIFY(f.model->selection()->run()->reportFace().text.endsWith(
            QStringLiteral("The selected files are in a protected location.")));
        QVERIFY(!f.model->selection()->bulk());
        QCOMPARE(callCount(f.fake, QStringLiteral("removed_status")), 0);
    }

    void deleteNothingSelected() {
        Fixture f;
        KV_SCANNED(f);
        KV_AWAIT(f.model->selection()->deleteSelected(true));
        QVERIFY(!f.model->selection()->run()->progress());
        QCOMPARE(callCount(f.fake, kDelete), 0);
    }

    void deleteWithProgressAndStop() {
        Fixture f;
        KV_SCANNED(f);
        for (int i = 0; i < 3; ++i) f.model->selection()->setSelection({1}, f.model->pages()->rows().at(i), true);
        f.fake.answers.insert(kDelete, reportJson(3));
        const auto gate = f.fake.hold(kDelete);
        auto done = f.model->selection()->deleteSelected(true);
        QCOMPARE(f.model->selection()->run()->progress(), (DeleteProgress{true, 0, 3}));
        QVERIFY(gate->entered.tryAcquire(1, 5000));
        f.fake.progressRecord = {1, 2, 3};
        QTRY_COMPARE(f.model->selection()->run()->progress(), (DeleteProgress{true, 2, 3}));
        f.model->selection()->run()->stop();
        QCOMPARE(f.fake.cancels(), 1);
        // No second delete, of either model, while this one runs.
        QVERIFY(f.model->selection()->deleteSelected(false).isFinished());
        QVERIFY(f.model->folderFindings()->ticked()->deleteSelected(false).isFinished());
        QVERIFY(f.model->selection()->run()->isPermanent());
        gate->release.release();
        KV_AWAIT(done);
        QVERIFY(!f.model->selection()->run()->progress());
        QCOMPARE(f.model->selection()->run()->report()->deleted, std::uint64_t(3));
        QVERIFY(f.model->selection()->run()->reportPermanent());
        QCOMPARE(f.model->removedSince(), std::optional(RemovedStatus{4, false}));
        QVERIFY(f.model->selection()->handPicked().isEmpty());
        const FakeResults::Call call = f.fake.calls().at(f.fake.callNames().indexOf(kDelete));
        QCOMPARE(call.toTrash, 0);
        QCOMPARE(queryOf(call.text)["extra"].toArray().size(), 3);
        QVERIFY(!queryOf(call.text).contains(QStringLiteral("rule")));
    }

    // The report banner, the review lines and the toolbar's summary come
    // finished from the model.
    void finishedTexts() {
        Fixture f;
        KV_SCANNED(f);
        QVERIFY(f.model->scanSummary().startsWith(QStringLiteral("/data · scanned ")));
        QVERIFY(f.model->selection()->run()->reportFace().text.isEmpty());
        QVERIFY(f.model->selection()->reviewLineList().isEmpty());
        f.model->selection()->setSelection({1}, f.model->pages()->rows().at(0), true);
        QCOMPARE(f.model->selection()->reviewLineList(), reviewLines(false, 0, 0, 0, 1));
        f.model->selection()->clearSelection();
        f.model->selection()->selectAllDuplicates();
        QTRY_VERIFY(f.model->selection()->plan() && !f.model->selection()->planLoading());
        QCOMPARE(f.model->selection()->reviewLineList(), reviewLines(true, 3, 0, 0, 0));
        f.fake.answers.insert(kDelete, R"({"deleted":2,"freed_bytes":20,"skipped_changed":0,"failed_count":1,)"
                                       R"("failed":[["/g/0/b","Permission denied"]],"cancelled":false,)"
                                       R"("needs_rescan":false})");
        KV_AWAIT(f.model->selection()->deleteSelected(false));
        QCOMPARE(f.model->selection()->run()->reportFace().text,
                 duptexts::reportSentences(*f.model->selection()->run()->report(), false));
        QCOMPARE(f.model->selection()->run()->reportFace().firstFailure, QStringLiteral("/g/0/b: Permission denied"));
        f.model->selection()->run()->dismissReport();
        QVERIFY(f.model->selection()->run()->reportFace().text.isEmpty());
        QVERIFY(f.model->selection()->run()->reportFace().firstFailure.isEmpty());
    }

    // The engine's own reason is what the screen says, whether the delete
    // failed or was refused because another window's delete runs.
    void deleteFailureKeepsTheSelection_data() {
        QTest::addColumn<QByteArray>("engineText");
        QTest::newRow("failed") << QByteArray("disk gone");
        QTest::newRow("another delete running")
            << QByteArray("Another window or program is deleting from these results. Try again when it has finished.");
    }

    void deleteFailureKeepsTheSelection() {
        QFETCH(QByteArray, engineText);
        Fixture f;
        KV_SCANNED(f);
        f.model->selection()->setSelection({1}, f.model->pages()->rows().front(), true);
        f.fake.errorText = engineText;
        KV_AWAIT(f.model->selection()->deleteSelected(false));
        QCOMPARE(f.model->errorMessage(),
                 QStringLiteral("Could not delete the files: ") + QString::fromUtf8(engineText));
        QCOMPARE(f.model->selection()->handPicked().size(), 1);
        QVERIFY(!f.model->selection()->run()->progress());
        QVERIFY(!f.model->selection()->run()->report());
    }

    // Another window removed files from the same results since this one
    // read them: the delete reads them again first, and the screen shows
    // them as they are now, even when this delete itself removed nothing.
    void deleteAfterAnotherWindowShowsTheResultsAsTheyAre() {
        Fixture f;
        KV_SCANNED(f);
        const QString removed = ResultsSession::removedPathsFile(resultsStorePath());
        const auto forget = qScopeGuard([&] { QFile::remove(removed); });
        f.model->selection()->setSelection({1}, f.model->pages()->rows().front(), true);
        QFile other(removed);
        QVERIFY(other.open(QIODevice::WriteOnly) && other.write("{\"paths_b64\":[\"L2RhdGEvMA==\"]}") > 0);
        other.close();
        *f.groups = 2;  // what the results read again hold
        f.fake.answers.insert(kDelete, reportJson(0));
        const int opens = callCount(f.fake, QStringLiteral("open_results"));
        KV_AWAIT(f.model->selection()->deleteSelected(false));
        QCOMPARE(callCount(f.fake, QStringLiteral("open_results")), opens + 1);
        QVERIFY(f.model->selection()->run()->report() && f.model->selection()->run()->report()->reread);
        QVERIFY(f.model->selection()->run()->reportFace().text.endsWith(
            QStringLiteral("The selected files had been deleted in another window.")));
        QCOMPARE(f.model->removedSince(), std::optional(RemovedStatus{4, false}));
        QTRY_VERIFY(!f.model->pages()->loadingPage() && f.model->pages()->rows().size() == 2);
        QVERIFY(f.model->errorMessage().isEmpty());
    }

    void reportSurvivesTheRescan() {
        Fixture f;
        KV_SCANNED(f);
        f.model->selection()->setSelection({1}, f.model->pages()->rows().front(), true);
        f.fake.answers.insert(kDelete, reportJson(1, true));
        KV_AWAIT(f.model->selection()->deleteSelected(false));
        QCOMPARE(f.engine.calls.count(QStringLiteral("new")), 2);  // scanned again
        QCOMPARE(f.model->status(), ScanStatus::complete);
        QVERIFY(f.model->selection()->run()->report());
        QVERIFY(f.model->selection()->run()->report()->needsRescan);
        QVERIFY(!f.model->selection()->run()->reportPermanent());
    }

    // An export says where it wrote, exactly the path written (its bytes
    // shown, not read as markup); a failed one says why, and leaves no
    // notice of an earlier one.
    void exportSaysWhereItWrote() {
        Fixture f;
        KV_SCANNED(f);
        QSignalSpy notices(f.model.get(), &DuplicateScanViewModel::exportNoticeChanged);
        const QString path = pathKey(QByteArray("/home/alex/<b>dups</b>\xff.json"));
        KV_AWAIT(f.model->exportResults(ExportFormat::json, path));
        QCOMPARE(f.model->exportNotice(),
                 QStringLiteral("The results were exported to “") + shownPath(path) + QStringLiteral("”."));
        QCOMPARE(notices.count(), 1);
        QVERIFY(!f.model->errorMessageValue());
        f.model->dismissExportNotice();
        QCOMPARE(f.model->exportNotice(), QString());
        KV_AWAIT(f.model->exportResults(ExportFormat::csv, QStringLiteral("/home/alex/dups.csv")));
        QCOMPARE(f.model->exportNotice(), QStringLiteral("The results were exported to “/home/alex/dups.csv”."));
        f.fake.exportStatus = -1;
        f.fake.errorText = "cannot write export";
        KV_AWAIT(f.model->exportResults(ExportFormat::csv, QStringLiteral("/nope/x.csv")));
        QCOMPARE(f.model->errorMessage(), QStringLiteral("Could not export the results: cannot write export"));
        QCOMPARE(f.model->exportNotice(), QString());
    }

    void permanentByDefault_data() {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<bool>("permanent");
        QTest::newRow("absent") << QVariant() << false;
        QTest::newRow("to trash") << QVariant(true) << false;
        QTest::newRow("not to trash") << QVariant(false) << true;
        QTest::newRow("text") << QVariant(QStringLiteral("false")) << false;
    }
    void permanentByDefault() {
        QFETCH(QVariant, stored);
        QFETCH(bool, permanent);
        orvia::UserDefaults::standard().setValue(QStringLiteral("deleteToTrash"), stored);
        QCOMPARE(CopySelection::deletesPermanentlyByDefault(), permanent);
    }
};

QTEST_GUILESS_MAIN(DuplicatesSelectionTest)
#include "tst_duplicates_selection.moc"
