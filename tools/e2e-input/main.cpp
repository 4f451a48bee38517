// tambrix-e2e-input click X Y | key KEYSYM | type TEXT | keys-at KEYSYM MS [KEYSYM MS ...] | shot FILE.ppm
// Finds the top-level window titled "Tambrix" and sends a left click at (X, Y) of its client area, or a key
// press and release, or writes what the window shows as a PPM picture (for a look when a run goes wrong).
// keys-at presses each key when the monotonic clock (CLOCK_MONOTONIC, the steady clock of the caller) reads
// its MS milliseconds, in the order given: one process for the whole script, so no start-up lands between
// the presses. Exits 1 with a message when there is no display, no such window or no such key.
#include <X11/Xlib.h>
#include <X11/XKBlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <X11/extensions/XTest.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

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

// Presses and releases the key of the symbol, holding Shift when the symbol is on the key's shifted level.
bool pressKey(Display* display, KeySym symbol)
{
    const KeyCode code = symbol == NoSymbol ? 0 : XKeysymToKeycode(display, symbol);
    if (code == 0)
        return false;
    const bool shifted = XkbKeycodeToKeysym(display, code, 0, 0) != symbol && XkbKeycodeToKeysym(display, code, 0, 1) == symbol;
    const KeyCode shift = XKeysymToKeycode(display, XK_Shift_L);
    if (shifted)
        XTestFakeKeyEvent(display, shift, True, CurrentTime);
    XTestFakeKeyEvent(display, code, True, CurrentTime);
    XTestFakeKeyEvent(display, code, False, 20);
    if (shifted)
        XTestFakeKeyEvent(display, shift, False, CurrentTime);
    XSync(display, False);
    return true;
}

// Sleeps until the monotonic clock reads the milliseconds; at once when they have passed.
void sleepUntil(double milliseconds)
{
    timespec at {};
    at.tv_sec = time_t(milliseconds / 1000);
    at.tv_nsec = long((milliseconds - double(at.tv_sec) * 1000) * 1e6);
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &at, nullptr) == EINTR)
    {
    }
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
        return fail("usage: click X Y | key KEYSYM | type TEXT | keys-at KEYSYM MS ... | shot FILE.ppm");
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
        // "ctrl+r", "alt+t": the modifiers held around the last key.
        XSetInputFocus(display, window, RevertToParent, CurrentTime);
        std::vector<KeyCode> held;
        std::string rest = argv[2];
        for (std::size_t plus = rest.find('+'); plus != std::string::npos && plus + 1 < rest.size(); plus = rest.find('+'))
        {
            const std::string name = rest.substr(0, plus);
            const KeySym modifier = name == "ctrl" ? XK_Control_L : name == "alt" ? XK_Alt_L : name == "shift" ? XK_Shift_L : NoSymbol;
            const KeyCode code = modifier == NoSymbol ? 0 : XKeysymToKeycode(display, modifier);
            if (code == 0)
                return fail("no such modifier");
            XTestFakeKeyEvent(display, code, True, CurrentTime);
            held.push_back(code);
            rest = rest.substr(plus + 1);
        }
        const bool pressed = pressKey(display, XStringToKeysym(rest.c_str()));
        for (auto it = held.rbegin(); it != held.rend(); ++it)
            XTestFakeKeyEvent(display, *it, False, CurrentTime);
        XSync(display, False);
        if (!pressed)
            return fail("no such key");
    }
    else if (action == "keys-at" && argc % 2 == 0)
    {
        XSetInputFocus(display, window, RevertToParent, CurrentTime);
        XSync(display, False);
        for (int i = 2; i + 1 < argc; i += 2)
        {
            sleepUntil(std::atof(argv[i + 1]));
            if (!pressKey(display, XStringToKeysym(argv[i])))
                return fail("no such key");
        }
    }
    else if (action == "type")
    {
        // Latin-1 text, one key a character (with Shift where the layout puts it).
        XSetInputFocus(display, window, RevertToParent, CurrentTime);
        for (const char* c = argv[2]; *c != '\0'; ++c)
            if (!pressKey(display, static_cast<KeySym>(static_cast<unsigned char>(*c))))
                return fail("no key for a character of the text");
    }
    else if (action == "shot")
    {
        XWindowAttributes attributes;
        XGetWindowAttributes(display, window, &attributes);
        XImage* image = XGetImage(display, window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
        std::FILE* out = image != nullptr ? std::fopen(argv[2], "wb") : nullptr;
        if (out == nullptr)
            return fail("cannot take or write the picture");
        std::fprintf(out, "P6\n%d %d\n255\n", attributes.width, attributes.height);
        for (int y = 0; y < attributes.height; ++y)
            for (int x = 0; x < attributes.width; ++x)
            {
                const unsigned long pixel = XGetPixel(image, x, y);
                const unsigned char rgb[3] = { static_cast<unsigned char>((pixel >> 16) & 0xFF),
                    static_cast<unsigned char>((pixel >> 8) & 0xFF), static_cast<unsigned char>(pixel & 0xFF) };
                std::fwrite(rgb, 1, 3, out);
            }
        std::fclose(out);
        XDestroyImage(image);
    }
    else
        return fail("usage: click X Y | key KEYSYM | type TEXT | keys-at KEYSYM MS ... | shot FILE.ppm");
    XSync(display, False);
    XCloseDisplay(display);
    return 0;
}
