// Workstation containers: the column's effective mode and its two writes,
// the reopen button, the demo's collapse, the split and the readable column.
import QtQuick
import QtTest
import Orvia

TestCase {
    id: testCase
    name: "Workstation"
    width: 1000
    height: 500
    when: windowShown
    visible: true

    Component {
        id: columnComponent
        WorkstationLeftColumn {
            width: 240
            height: 300
            navTitle: "Pellow"
            nav: Text { text: "Jobs" }
            context: Text { text: "Ground floor" }
        }
    }
    Component {
        id: demoComponent
        WorkstationColumnDemo {}
    }
    Component {
        id: splitComponent
        WorkstationSplit {
            width: 600
            height: 200
            listWidth: 160
            list: Item {}
            detail: Item {}
        }
    }
    Component {
        id: readableComponent
        ReadableColumn {
            height: 100
            Item {}
        }
    }

    function test_withoutContextTitleShowsNavigation() {
        const column = createTemporaryObject(columnComponent, testCase, { mode: WorkstationColumnMode.Context })
        verify(column.nav.visible)
        verify(!column.context.visible)
        verify(!findChild(column, "workstation.column.mode").visible)
        compare(column.mode, WorkstationColumnMode.Context)
    }

    function test_contextTitleSwitches() {
        const column = createTemporaryObject(columnComponent, testCase,
                                             { contextTitle: "Studio", mode: WorkstationColumnMode.Context })
        verify(column.context.visible)
        verify(findChild(column, "workstation.column.mode").visible)
        column.mode = WorkstationColumnMode.Nav
        verify(column.nav.visible)
    }

    function test_collapseAndReopenOnlyWriteTheFlag() {
        const column = createTemporaryObject(columnComponent, testCase)
        mouseClick(findChild(column, "workstation.column.collapse"))
        compare(column.collapsed, true)
        verify(column.visible)
        const demo = createTemporaryObject(demoComponent, testCase)
        mouseClick(findChild(demo, "workstation.column.collapse"))
        compare(demo.collapsed, true)
        const reopen = findChild(demo, "workstation.column.reopen")
        verify(reopen.visible)
        mouseClick(reopen)
        compare(demo.collapsed, false)
        compare(demo.mode, WorkstationColumnMode.Nav)
    }

    function test_splitListIsExact() {
        const split = createTemporaryObject(splitComponent, testCase)
        compare(findChild(split, "list").width, 160)
        compare(findChild(split, "detail").x, 161)
        compare(findChild(split, "detail").width, 439)
    }

    function test_readableColumn_data() {
        return [
            { tag: "narrow", width: 600, measure: 900, column: 600, x: 0 },
            { tag: "wide", width: 1000, measure: 900, column: 900, x: 50 },
            { tag: "720", width: 1000, measure: 720, column: 720, x: 140 },
        ]
    }
    function test_readableColumn(data) {
        const readable = createTemporaryObject(readableComponent, testCase, { width: data.width, measure: data.measure })
        const column = findChild(readable, "column")
        compare(column.width, data.column)
        compare(column.x, data.x)
    }
}
