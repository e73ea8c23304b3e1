// Every tab left and entered again through the main window's own screen
// loader, over the program's models filled by real scans of temporary trees:
// a compare result, duplicate groups and identical folders, and a disk-space
// scan with its suggestions and a recorded history of two scans. The Results
// page is built afresh on each visit and reopens both saved scans; its cards,
// the history card's growth rows among them, are rebuilt while it lays them
// out.
import QtQuick
import QtQml.Models
import QtTest
import Orvia.platform
import Kelvaro.Results
import Kelvaro.Shell
import KelvaroFixtures

Item {
    id: root

    width: 1100
    height: 750

    TestCase {
        id: testCase

        name: "TabRevisits"
        when: windowShown

        property ContentView view: null
        property QtObject compareModel: null
        property QtObject duplicatesModel: null
        property QtObject diskModel: null
        // The scanned trees, kept for the whole case.
        property QtObject duplicateFiles: null
        property QtObject diskFiles: null
        property Instantiator screenTable: null

        Component {
            id: contentView
            ContentView {
                width: 1100
                height: 750
            }
        }
        // The window's screen models, read from its table of screens.
        Component {
            id: screenModels
            Instantiator {
                delegate: QtObject {
                    required property string key
                    required property QtObject viewModel
                }
            }
        }
        Component {
            id: duplicateTree
            DuplicateEngineFixture {}
        }
        Component {
            id: diskTree
            DiskSpaceScanSample {}
        }

        function collect(item, test, out) {
            if (test(item))
                out.push(item);
            const kids = item.children ?? [];
            for (let i = 0; i < kids.length; ++i)
                collect(kids[i], test, out);
            return out;
        }
        function loaderOf(key) {
            return collect(view, i => i instanceof Loader && i.key === key, [])[0];
        }
        function shown(type) {
            return collect(view, i => i instanceof type && i.visible, []);
        }

        function diskSpaceSettled() {
            return diskModel.scan.status === "complete" && diskModel.sections.loaded && diskModel.map.hasLevel
                    && !diskModel.map.loadingLevel;
        }

        // The tab's screen is built, its content in and laid out. No frame is
        // awaited: the program's own render loop draws on a thread of its own,
        // and what is checked is the layout, done on this one.
        function enter(key) {
            view.models.selectedTab = key;
            const loader = loaderOf(key);
            tryVerify(() => loader.status === Loader.Ready && loader.item !== null, 10000, key + " loaded");
            const screen = loader.item;
            if (key === "compare")
                tryVerify(() => compareModel.hasResult, 10000);
            else if (key === "duplicates")
                tryVerify(() => duplicatesModel.overview.shown && duplicatesModel.pages.rows.count > 0, 10000);
            else if (key === "diskSpace")
                tryVerify(() => diskSpaceSettled(), 10000);
            else if (key === "results")
                tryVerify(() => screen.opened && laidOut(shown(GrowthRow)) && laidOut(shown(SuggestionRow)), 10000,
                          "results opened");
            tryVerify(() => screen.width === view.width && screen.height > 0, 10000, key + " sized");
            // Every other tab's screen is gone.
            for (const other of ["compare", "duplicates", "diskSpace", "results"])
                if (other !== key)
                    compare(loaderOf(other).item, null, other + " still built");
            return screen;
        }
        // Rows placed by their layout: present, as wide as their card's
        // column, one below the other.
        function laidOut(rows) {
            if (rows.length === 0)
                return false;
            for (let i = 0; i < rows.length; ++i) {
                if (rows[i].width <= 0 || rows[i].width !== rows[0].width)
                    return false;
                if (i > 0 && rows[i].y <= rows[i - 1].y && rows[i].parent === rows[i - 1].parent)
                    return false;
            }
            return true;
        }

        function initTestCase() {
            Appearance.reduceMotion = true;
            view = contentView.createObject(root);
            screenTable = screenModels.createObject(testCase, { model: view.models.screens });
            const models = screenTable;
            const modelOf = key => {
                for (let i = 0; i < models.count; ++i)
                    if (models.objectAt(i).key === key)
                        return models.objectAt(i).viewModel;
                return null;
            };
            compareModel = modelOf("compare");
            duplicatesModel = modelOf("duplicates");
            diskModel = modelOf("diskSpace");

            duplicateFiles = duplicateTree.createObject(testCase);
            const dupes = duplicateFiles;
            compareModel.folderA = dupes.root + "/a";
            compareModel.folderB = dupes.root + "/b";
            compareModel.compare();
            tryVerify(() => compareModel.hasResult, 30000, "compared");

            duplicatesModel.setup.minSize = 1;
            duplicatesModel.setup.setFolders([dupes.root]);
            duplicatesModel.scan();
            tryVerify(() => duplicatesModel.overview.shown, 30000, "duplicates scanned");

            // Two scans of the disk-space tree on its tab, as a user runs them,
            // a week's changes between them: the history records both.
            diskFiles = diskTree.createObject(testCase);
            view.models.selectedTab = "diskSpace";
            const loader = loaderOf("diskSpace");
            tryVerify(() => loader.status === Loader.Ready && diskModel.header.restored === false
                      && diskModel.scan.status === "idle", 10000, "disk-space start form");
            diskModel.startForm.folders = [diskFiles.root];
            let scanned = 0;
            for (let scan = 1; scan <= 2; ++scan) {
                if (scan === 2) {
                    diskFiles.changeTree();
                    // The history times its scans to the second: the next
                    // one starts in a later second than the last ended.
                    tryVerify(() => Math.floor(Date.now() / 1000) > scanned, 5000);
                }
                diskModel.startScan();
                tryVerify(() => diskSpaceSettled(), 30000, "disk-space scan " + scan + ": " + diskModel.scan.status);
                scanned = Math.floor(Date.now() / 1000);
            }
            tryVerify(() => diskModel.sections.historyView.scans === "2 scans"
                      && diskModel.sections.historyView.growth.length > 0, 10000, "history of two scans: "
                      + diskModel.sections.historyView.scans);
        }

        function cleanupTestCase() {
            screenTable.destroy();
            view.destroy();
            duplicateFiles.destroy();
            diskFiles.destroy();
        }

        // The Results page with all three cards, left for another tab and
        // entered again, many times over.
        function test_resultsEnteredAgain_data() {
            return [{ tag: "disk space", other: "diskSpace" }, { tag: "duplicates", other: "duplicates" },
                    { tag: "compare", other: "compare" }];
        }
        function test_resultsEnteredAgain(data) {
            for (let visit = 0; visit < 12; ++visit) {
                enter("results");
                compare(shown(DiskHistoryCard).length, 1);
                compare(shown(DuplicateScanCard).length, 1);
                compare(shown(DiskSpaceScanCard).length, 1);
                verify(shown(SuggestionRow).length > 0);
                enter(data.other);
            }
        }

        // Every tab entered, left and entered again, in turn and back.
        function test_everyTabEnteredAgain() {
            const order = ["compare", "duplicates", "diskSpace", "results"];
            for (let round = 0; round < 3; ++round) {
                for (const key of order)
                    enter(key);
                for (const key of order.slice().reverse())
                    enter(key);
            }
        }
    }
}
