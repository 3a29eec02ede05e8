// Presses a window's close button the way a window manager does: sends the window the
// WM_DELETE_WINDOW message. Xvfb runs without a window manager, so the end-to-end test uses this
// on the only top-level window that accepts the message. Exit status 0 when a message was sent.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <cstdio>

namespace {

bool takes_delete(Display* display, Window window, Atom delete_window)
{
    Atom* protocols = nullptr;
    int count = 0;
    bool found = false;
    if (XGetWMProtocols(display, window, &protocols, &count)) {
        for (int i = 0; i < count; i++)
            found = found || protocols[i] == delete_window;
        XFree(protocols);
    }
    return found;
}

}

int main()
{
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "close_window: no display\n");
        return 1;
    }
    const Atom protocols = XInternAtom(display, "WM_PROTOCOLS", False);
    const Atom delete_window = XInternAtom(display, "WM_DELETE_WINDOW", False);
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count);
    int sent = 0;
    for (unsigned int i = 0; i < count && !sent; i++) {
        if (!takes_delete(display, children[i], delete_window))
            continue;
        XEvent event {};
        event.xclient.type = ClientMessage;
        event.xclient.window = children[i];
        event.xclient.message_type = protocols;
        event.xclient.format = 32;
        event.xclient.data.l[0] = static_cast<long>(delete_window);
        event.xclient.data.l[1] = CurrentTime;
        XSendEvent(display, children[i], False, NoEventMask, &event);
        sent = 1;
    }
    if (children)
        XFree(children);
    XSync(display, False);
    XCloseDisplay(display);
    if (!sent)
        std::fprintf(stderr, "close_window: no window takes WM_DELETE_WINDOW\n");
    return sent ? 0 : 1;
}
