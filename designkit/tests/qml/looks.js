// The three appearances every component test runs in.
.pragma library

function all() {
    return [
        { tag: "light", scheme: "light", increased: false },
        { tag: "dark", scheme: "dark", increased: false },
        { tag: "increased contrast", scheme: "dark", increased: true },
    ]
}
