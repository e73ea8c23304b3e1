// The welcome gate: its footnote, literal titles, the agreement button, link
// opening through the replaceable opener, and scrolling in a small frame.
import QtQuick
import QtTest
import Orvia

TestCase {
    id: testCase
    name: "WelcomeGate"
    width: 600
    height: 600
    when: windowShown
    visible: true

    Component {
        id: previewComponent
        WelcomeGatePreview {}
    }
    Component {
        id: gateComponent
        GlassWelcomeGate {
            width: 340
            height: 440
            appName: "Sample"
        }
    }

    function test_previewFootnoteLinksAndStaysPut() {
        const preview = createTemporaryObject(previewComponent, testCase)
        const gate = preview.gateItem
        const footnote = findChild(gate, "welcome.footnote")
        verify(footnote.text.indexOf("By tapping Continue, you agree to the <a href=") === 0)
        const scroll = findChild(gate, "welcome.scroll")
        verify(scroll.contentHeight > scroll.height)
        const button = findChild(gate, "welcome.continue")
        const bottom = button.mapToItem(gate, 0, button.height).y
        compare(bottom, gate.height - 24)
        scroll.contentY = scroll.contentHeight - scroll.height
        compare(button.mapToItem(gate, 0, button.height).y, bottom)
    }

    function test_titleShowsLiterally() {
        const gate = createTemporaryObject(gateComponent, testCase, { continueTitle: "Go <b>now</b> & agree" })
        const footnote = findChild(gate, "welcome.footnote")
        compare(footnote.text, "By tapping Go &lt;b&gt;now&lt;/b&gt; &amp; agree, you agree to the terms of use.")
        const button = findChild(gate, "welcome.continue")
        compare(button.contentItem.textFormat, Text.PlainText)
        compare(button.contentItem.text, "Go <b>now</b> & agree")
    }

    function test_continueIsTheAgreement() {
        const gate = createTemporaryObject(gateComponent, testCase)
        const spy = createTemporaryObject(signalSpy, testCase, { target: gate, signalName: "continuePressed" })
        const button = findChild(gate, "welcome.continue")
        mouseClick(button)
        mouseClick(button)
        compare(spy.count, 2)
        verify(gate.visible)
    }

    function test_linksGoThroughTheOpener() {
        let opened = []
        const gate = createTemporaryObject(gateComponent, testCase,
                                           { termsURL: "https://a.example/terms", openLink: url => opened.push(url) })
        findChild(gate, "welcome.footnote").linkActivated("https://a.example/terms")
        compare(opened, ["https://a.example/terms"])
    }

    Component {
        id: signalSpy
        SignalSpy {}
    }
}
