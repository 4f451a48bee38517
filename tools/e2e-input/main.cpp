// tambrix-e2e-input click X Y | key KEYSYM
// Finds the top-level window titled "Tambrix" and sends a left click at (X, Y) of its client area, or a key
// press and release. Exits 1 with a message when there is no display, no such window or no such key.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// The largest window of that title: the program also owns tiny helper windows of the same name.
Window findWindow(Display* display, Window from, const char* title, long& bestArea)
{
    Window best = 0;
    char* name = nullptr;
    if (XFetchName(display, from, &name) != 0 && name != nullptr)
    {
        XWindowAttributes attributes;
        if (std::strcmp(name, title) == 0 && XGetWindowAttributes(display, from, &attributes) != 0
            && long(attributes.width) * attributes.height > bestArea)
        {
            bestArea = long(attributes.width) * attributes.height;
            best = from;
        }
        XFree(name);
    }
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(display, from, &root, &parent, &children, &count) != 0)
    {
        for (unsigned int i = 0; i < count; ++i)
            if (const Window found = findWindow(display, children[i], title, bestArea))
                best = found;
        if (children != nullptr)
            XFree(children);
    }
    return best;
}

int fail(const char* message)
{
    std::fprintf(stderr, "tambrix-e2e-input: %s\n", message);
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3)
        return fail("usage: click X Y | key KEYSYM");
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr)
        return fail("no X display");
    long area = 0;
    const Window window = findWindow(display, DefaultRootWindow(display), "Tambrix", area);
    if (window == 0)
        return fail("no window titled Tambrix");
    const std::string action = argv[1];
    if (action == "click" && argc == 4)
    {
        int x = 0;
        int y = 0;
        Window child = 0;
        XTranslateCoordinates(display, window, DefaultRootWindow(display), std::atoi(argv[2]), std::atoi(argv[3]),
            &x, &y, &child);
        XTestFakeMotionEvent(display, -1, x, y, CurrentTime);
        XSync(display, False);
        XTestFakeButtonEvent(display, 1, True, CurrentTime);
        XTestFakeButtonEvent(display, 1, False, 30);
    }
    else if (action == "key")
    {
        const KeySym symbol = XStringToKeysym(argv[2]);
        const KeyCode code = symbol == NoSymbol ? 0 : XKeysymToKeycode(display, symbol);
        if (code == 0)
            return fail("no such key");
        XSetInputFocus(display, window, RevertToParent, CurrentTime);
        XTestFakeKeyEvent(display, code, True, CurrentTime);
        XTestFakeKeyEvent(display, code, False, 30);
    }
    else
        return fail("usage: click X Y | key KEYSYM");
    XSync(display, False);
    XCloseDisplay(display);
    return 0;
}
