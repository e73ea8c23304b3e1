// What the window benchmarks share: rendering without vsync, a root item
// made from a component and shown at a size, and a count of the frames a
// window swaps with the longest gap between two.
#pragma once

#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickView>
#include <QSGRendererInterface>
#include <QSize>
#include <QSurfaceFormat>

#include <algorithm>
#include <cstdio>

namespace bench {

// Before the application: frames come as fast as the renderer goes.
inline void renderWithoutVsync() {
    QSurfaceFormat format = QSurfaceFormat::defaultFormat();
    format.setSwapInterval(0);
    QSurfaceFormat::setDefaultFormat(format);
}

// Makes the component's root, puts it in the view at `size` and shows it;
// prints the component's errors and gives null when it cannot be made.
inline QQuickItem* showRoot(QQuickView& view, QQmlComponent& component, QSize size) {
    auto* root = qobject_cast<QQuickItem*>(component.create());
    if (!root) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return nullptr;
    }
    view.setContent(QUrl(), &component, root);
    view.resize(size);
    view.show();
    return root;
}

inline const char* graphicsApiName(const QQuickView& view) {
    return view.rendererInterface()->graphicsApi() == QSGRendererInterface::OpenGL ? "OpenGL" : "other";
}

// Call `swapped()` on every frameSwapped: the first swap starts the clock.
struct FrameCount {
    int frames = 0;
    qint64 worst = 0;  // milliseconds between two swaps
    qint64 last = 0;
    QElapsedTimer clock;

    void swapped() {
        if (!clock.isValid()) {
            clock.start();
        } else {
            ++frames;
            worst = std::max(worst, clock.elapsed() - last);
        }
        last = clock.elapsed();
    }
    // Up to the latest swap, so the figures hold still once the run ends.
    double seconds() const { return last / 1000.0; }
    double msPerFrame() const { return last / double(std::max(frames, 1)); }
};

}  // namespace bench
