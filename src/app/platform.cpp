#include "platform.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <QtMath>

#include <algorithm>
#include <optional>

#if defined(DOLLS_HAVE_XCB)
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>
#endif

namespace dolls {

#if defined(DOLLS_HAVE_XCB)
namespace {

struct FreeReply
{
    void operator()(void *reply) const { std::free(reply); }
};
template<typename T>
using Reply = std::unique_ptr<T, FreeReply>;

xcb_connection_t *x11Connection()
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t x11Atom(xcb_connection_t *connection, const char *name)
{
    Reply<xcb_intern_atom_reply_t> atom(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, std::strlen(name), name), nullptr));
    return atom ? atom->atom : xcb_atom_t(XCB_ATOM_NONE);
}

xcb_window_t x11Root(xcb_connection_t *connection)
{
    return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

bool x11WindowManagerSupports(xcb_connection_t *connection, xcb_atom_t hint)
{
    const xcb_atom_t supported = x11Atom(connection, "_NET_SUPPORTED");
    Reply<xcb_get_property_reply_t> list(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, x11Root(connection), supported, XCB_ATOM_ATOM, 0, 4096), nullptr));
    if (!list)
        return false;
    const auto *atoms = static_cast<const xcb_atom_t *>(xcb_get_property_value(list.get()));
    const int count = xcb_get_property_value_length(list.get()) / int(sizeof(xcb_atom_t));
    return std::find(atoms, atoms + count, hint) != atoms + count;
}

// The frame the window manager will put around a new window, in device pixels: it answers
// the request for an estimate by setting the frame property on a window not yet mapped.
std::optional<QMargins> x11FrameExtents()
{
    xcb_connection_t *connection = x11Connection();
    if (!connection)
        return std::nullopt;
    const xcb_atom_t request = x11Atom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    const xcb_atom_t extents = x11Atom(connection, "_NET_FRAME_EXTENTS");
    if (request == XCB_ATOM_NONE || extents == XCB_ATOM_NONE || !x11WindowManagerSupports(connection, request))
        return std::nullopt;

    const xcb_window_t root = x11Root(connection);
    const xcb_window_t probe = xcb_generate_id(connection);
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, probe, root, 0, 0, 800, 600, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = probe;
    message.type = request;
    xcb_send_event(connection, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&message));
    xcb_flush(connection);

    // Qt's own thread reads this connection's events, so the answer is looked for rather
    // than waited for; a window manager answers within a few milliseconds.
    std::optional<QMargins> frame;
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::milliseconds(200);
    while (!frame && std::chrono::steady_clock::now() < giveUp) {
        Reply<xcb_get_property_reply_t> property(xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, probe, extents, XCB_ATOM_CARDINAL, 0, 4), nullptr));
        if (property && xcb_get_property_value_length(property.get()) == 16) {
            const auto *sides = static_cast<const quint32 *>(xcb_get_property_value(property.get()));
            frame = QMargins(int(sides[0]), int(sides[2]), int(sides[1]), int(sides[3]));
        } else {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    xcb_destroy_window(connection, probe);
    xcb_flush(connection);
    return frame;
}

// A window manager that follows the desktop conventions names its check window in a
// property of the root window.
bool x11WindowManagerRunning()
{
    xcb_connection_t *connection = x11Connection();
    if (!connection)
        return true;
    const char name[] = "_NET_SUPPORTING_WM_CHECK";
    Reply<xcb_intern_atom_reply_t> atom(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 1, std::strlen(name), name), nullptr));
    if (!atom)
        return true;
    if (atom->atom == XCB_ATOM_NONE)
        return false;
    Reply<xcb_get_property_reply_t> property(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, x11Root(connection), atom->atom, XCB_ATOM_WINDOW, 0, 1), nullptr));
    return property && xcb_get_property_value_length(property.get()) >= 4;
}

} // namespace
#endif

bool hasWindowManager()
{
    const QString platform = QGuiApplication::platformName();
    // The headless platforms keep every window where it was put.
    if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal"))
        return false;
#if defined(DOLLS_HAVE_XCB)
    if (platform == QLatin1String("xcb"))
        return x11WindowManagerRunning();
#endif
    return true;
}

QMargins windowFrameEstimate()
{
    const QString platform = QGuiApplication::platformName();
#if defined(DOLLS_HAVE_XCB)
    if (platform == QLatin1String("xcb")) {
        if (!x11WindowManagerRunning())
            return {};
        if (const std::optional<QMargins> frame = x11FrameExtents()) {
            const QScreen *screen = QGuiApplication::primaryScreen();
            const qreal ratio = screen ? screen->devicePixelRatio() : 1.0;
            return QMargins(qCeil(frame->left() / ratio), qCeil(frame->top() / ratio),
                            qCeil(frame->right() / ratio), qCeil(frame->bottom() / ratio));
        }
        // A window manager that does not answer: a title bar of a usual height. Too much
        // leaves a thin strip of background; too little would cut off the scene's bottom.
        return QMargins(4, 32, 4, 4);
    }
#endif
    if (platform.startsWith(QLatin1String("wayland"))) {
        // The toolkit draws the title bar itself once the window is shown, and the
        // compositor tells no client where its panels are: room for a usual title bar and
        // a usual panel.
        return QMargins(4, 76, 4, 4);
    }
    // Elsewhere the platform knows its frame as soon as a window exists.
    QWindow probe;
    probe.create();
    return probe.frameMargins();
}

} // namespace dolls
