// Catalogue preview: one section header.
import Orvia.glass

SectionHeader {
    icon: "bolt.fill"
    title: "Agents"
    color: "#AF52DE"
}
