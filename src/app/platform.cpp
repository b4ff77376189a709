#include "platform.h"

#include <QGuiApplication>

#if defined(DOLLS_HAVE_XCB)
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>
#include <cstdlib>
#include <cstring>
#endif

namespace dolls {

#if defined(DOLLS_HAVE_XCB)
namespace {

// A window manager that follows the desktop conventions names its check window in a
// property of the root window.
bool x11WindowManagerRunning()
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return true;
    const char name[] = "_NET_SUPPORTING_WM_CHECK";
    xcb_intern_atom_reply_t *atom = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 1, std::strlen(name), name), nullptr);
    if (!atom)
        return true;
    const bool known = atom->atom != XCB_ATOM_NONE;
    const xcb_atom_t check = atom->atom;
    std::free(atom);
    if (!known)
        return false;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    xcb_get_property_reply_t *property = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, root, check, XCB_ATOM_WINDOW, 0, 1), nullptr);
    if (!property)
        return false;
    const bool running = xcb_get_property_value_length(property) >= 4;
    std::free(property);
    return running;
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

} // namespace dolls
