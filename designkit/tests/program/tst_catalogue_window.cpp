// The built orvia-catalogue program, started plainly as a person starts it,
// maps its window on the display. It watches the root window for maps and
// matches the window by the program's process id; it fails when the program
// exits first or no window of it is mapped within a minute.
#include <QByteArray>
#include <QDeadlineTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

#include <xcb/xcb.h>

#include <poll.h>

#include <memory>

namespace {

struct XcbFree {
    void operator()(void* p) const { std::free(p); }
};
template <typename T>
using XcbReply = std::unique_ptr<T, XcbFree>;

xcb_atom_t atom(xcb_connection_t* c, const char* name) {
    XcbReply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(qstrlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

QByteArray windowProperty(xcb_connection_t* c, xcb_window_t window, xcb_atom_t name, xcb_atom_t type) {
    XcbReply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, name, type, 0, 1024), nullptr));
    if (!reply) return {};
    return QByteArray(static_cast<const char*>(xcb_get_property_value(reply.get())),
                      xcb_get_property_value_length(reply.get()));
}

}  // namespace

class CatalogueWindowTest : public QObject {
    Q_OBJECT

private slots:
    void plainStartMapsTheWindow() {
        if (qEnvironmentVariableIsEmpty("DISPLAY")) QSKIP("needs an X display (run under Xvfb)");
        int screenNumber = 0;
        std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> connection(xcb_connect(nullptr, &screenNumber),
                                                                                &xcb_disconnect);
        xcb_connection_t* c = connection.get();
        QVERIFY(!xcb_connection_has_error(c));
        xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(c));
        for (int i = 0; i < screenNumber; ++i) xcb_screen_next(&screens);
        const xcb_window_t root = screens.data->root;
        // Watch before the program starts, so its map cannot be missed.
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(c);
        const xcb_atom_t pidAtom = atom(c, "_NET_WM_PID");
        const xcb_atom_t nameAtom = atom(c, "_NET_WM_NAME");
        const xcb_atom_t utf8 = atom(c, "UTF8_STRING");

        QProcess program;
        program.setProgram(QStringLiteral(CATALOGUE_PROGRAM));
        program.setProcessChannelMode(QProcess::ForwardedChannels);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        program.setProcessEnvironment(env);
        program.start();
        QVERIFY2(program.waitForStarted(), qPrintable(program.errorString()));
        const auto pid = uint32_t(program.processId());

        QString title;
        bool mapped = false;
        const QDeadlineTimer deadline(60000);
        while (!mapped && !deadline.hasExpired()) {
            QVERIFY2(!program.waitForFinished(0), "the program exited without showing a window");
            pollfd fd{xcb_get_file_descriptor(c), POLLIN, 0};
            ::poll(&fd, 1, 250);
            while (xcb_generic_event_t* raw = xcb_poll_for_event(c)) {
                XcbReply<xcb_generic_event_t> event(raw);
                if ((event->response_type & 0x7f) != XCB_MAP_NOTIFY) continue;
                const auto* map = reinterpret_cast<const xcb_map_notify_event_t*>(event.get());
                const QByteArray owner = windowProperty(c, map->window, pidAtom, XCB_ATOM_CARDINAL);
                if (owner.size() != 4 || *reinterpret_cast<const uint32_t*>(owner.constData()) != pid) continue;
                XcbReply<xcb_get_window_attributes_reply_t> attributes(
                    xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, map->window), nullptr));
                if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE) continue;
                title = QString::fromUtf8(windowProperty(c, map->window, nameAtom, utf8));
                mapped = true;
            }
            QVERIFY(!xcb_connection_has_error(c));
        }
        program.kill();
        program.waitForFinished();
        QVERIFY2(mapped, "no window of the program was mapped within a minute");
        QCOMPARE(title, QStringLiteral("Orvia Components"));
    }
};

QTEST_GUILESS_MAIN(CatalogueWindowTest)
#include "tst_catalogue_window.moc"
