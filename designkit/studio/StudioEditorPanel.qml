// The editor of the studio's selected target; a new target builds its
// editor afresh.
import QtQuick
import Orvia.theme
import Orvia.studio

Loader {
    id: loader

    // The studio's state; required.
    property ThemeStudioModel studio
    readonly property int selected: loader.studio ? loader.studio.selected : StudioTarget.App

    sourceComponent: {
        switch (loader.selected) {
        case StudioTarget.Profiles: return themes;
        case StudioTarget.Wallpaper: return wallpaper;
        case StudioTarget.Sidebar: return sidebar;
        case StudioTarget.Header: return header;
        case StudioTarget.Main: return center;
        case StudioTarget.Assistant: return assistant;
        case StudioTarget.Surfaces: return cards;
        case StudioTarget.Composer: return composer;
        case StudioTarget.Buttons: return buttons;
        case StudioTarget.Status: return status;
        default: return app;
        }
    }

    // Every editor takes the studio; it is handed in from outside, since an
    // inline component reaches no id of this file.
    Binding {
        target: loader.item
        property: "studio"
        value: loader.studio
        when: loader.item !== null
    }

    Component { id: app; StudioAppPanel {} }
    Component { id: themes; StudioThemesPanel {} }
    Component { id: wallpaper; StudioWallpaperPanel {} }
    Component { id: sidebar; StudioPanelEditor { panel: Panel.Sidebar } }
    Component { id: header; StudioPanelEditor { panel: Panel.Header } }
    Component { id: center; StudioPanelEditor { panel: Panel.Center } }
    Component { id: assistant; StudioPanelEditor { panel: Panel.Assistant } }
    Component { id: cards; StudioCardsPanel {} }
    Component { id: composer; StudioComposerPanel {} }
    Component { id: buttons; StudioButtonsPanel {} }
    Component { id: status; StudioStatusPanel {} }
}
