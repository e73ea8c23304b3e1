// The welcome gate's catalogue preview: a meal-planning sample with three
// features, both links and a carrot icon, 340 × 440 on the window background.
import QtQuick
import Orvia.platform
import Orvia.containers

Rectangle {
    id: preview

    readonly property GlassWelcomeGate gateItem: gate
    readonly property bool dark: preview.Environment.colorScheme === "dark"

    implicitWidth: 340
    implicitHeight: 440
    radius: 30
    color: Containers.systemColor("windowBackground", dark)

    GlassWelcomeGate {
        id: gate
        anchors.fill: parent
        appName: "Pantry Planner"
        termsURL: "https://pantryplanner.example/terms"
        privacyURL: "https://pantryplanner.example/privacy"
        continueTitle: "Continue"
        features: [
            WelcomeFeature {
                systemImage: "list.bullet.clipboard"
                tint: Containers.systemColor("green", preview.dark)
                title: "Plan the week"
                detail: "Meals become a shopping list in one tap."
            },
            WelcomeFeature {
                systemImage: "wand.and.stars"
                tint: Containers.systemColor("orange", preview.dark)
                title: "Scan receipts"
                detail: "Prices and provenance, matched automatically."
            },
            WelcomeFeature {
                systemImage: "person.2.fill"
                tint: Containers.systemColor("blue", preview.dark)
                title: "Share the load"
                detail: "Lists sync with the household."
            }
        ]
        icon: Component {
            Rectangle {
                id: iconRoot
                readonly property bool dark: iconRoot.Environment.colorScheme === "dark"
                width: 76
                height: 76
                radius: 18
                gradient: Gradient {
                    GradientStop { position: 0; color: Qt.lighter(Containers.systemColor("green", iconRoot.dark), 1.25) }
                    GradientStop { position: 1; color: Containers.systemColor("green", iconRoot.dark) }
                }
                SymbolImage {
                    anchors.centerIn: parent
                    name: "carrot.fill"
                    size: TextStyles.largeTitle
                    color: "white"
                }
            }
        }
    }
}
