// "Buttons": the default kind, size and corner radius of the themed button,
// with a live "Continue". Size and radius share a line when it fits (never
// in a narrow column); otherwise the radius wraps under the size.
import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic as B
import Orvia.platform
import Orvia.theme
import Orvia.glass
import Orvia.themesettings

ColumnLayout {
    id: section

    property bool compactPickers: false
    readonly property bool oneLine: !compactPickers && 220 + 10 + radiusControl.implicitWidth <= width

    spacing: 10

    ThemeSectionLabel { title: "Buttons" }
    ThemePicker {
        objectName: "theme.button.kind"
        compact: true
        options: ThemeSettings.buttonKinds
        current: AppTheme.buttonKind
        onChosen: value => AppTheme.buttonKind = value
        Accessible.name: "Button kind"
    }
    Flow {
        objectName: "theme.button.sizeAndRadius"
        Layout.fillWidth: true
        spacing: section.oneLine ? 10 : 8
        ThemePicker {
            objectName: "theme.button.size"
            width: section.oneLine ? 220 : section.compactPickers ? implicitWidth : parent.width
            compact: section.compactPickers
            options: ThemeSettings.buttonSizes
            current: AppTheme.buttonSize
            onChosen: value => AppTheme.buttonSize = value
        }
        Item {
            // Starts a line of its own when the two do not share one.
            visible: section.compactPickers
            width: parent.width
            height: 0
        }
        RowLayout {
            id: radiusControl
            spacing: 10
            Text {
                text: "Radius"
                font.pixelSize: TextStyles.caption2
                color: section.ForegroundStyle.secondary
            }
            B.Slider {
                objectName: "theme.button.radius"
                Layout.preferredWidth: 140
                from: 0
                to: 30
                value: AppTheme.buttonRadius
                onMoved: AppTheme.buttonRadius = value
                Accessible.name: "Radius"
            }
            Text {
                objectName: "theme.button.radiusReadout"
                text: ThemeSettings.radiusReadout(AppTheme.buttonRadius)
                font.pixelSize: 11
                font.family: "monospace"
                color: section.ForegroundStyle.secondary
            }
        }
    }
    OrviaThemedButton {
        objectName: "theme.button.sample"
        text: "Continue"
    }
    Text {
        Layout.fillWidth: true
        text: "The default for `.orviaButtonThemed()` \u2014 radius 0 = derive from the scale, up to 30 = pill."
        textFormat: Text.PlainText
        font.pixelSize: TextStyles.caption
        color: section.ForegroundStyle.secondary
        wrapMode: Text.Wrap
    }
}
