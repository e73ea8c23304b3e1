// Catalogue preview: one section header.
import Orvia

SectionHeader {
    icon: "bolt.fill"
    title: "Agents"
    color: "#AF52DE"
}
