#include "x_display.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <dlfcn.h>
#include <signal.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstddef>
#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

namespace vrtest {

namespace {

std::string findInPath(const char* program)
{
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/bin:/bin";
    std::size_t start = 0;
    while (start <= dirs.size()) {
        const std::size_t end = dirs.find(':', start);
        const std::string dir = dirs.substr(start, end == std::string::npos ? std::string::npos : end - start);
        const std::string candidate = (dir.empty() ? "." : dir) + "/" + program;
        if (access(candidate.c_str(), X_OK) == 0)
            return candidate;
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return {};
}

// The few Xlib calls the capture needs.
struct Xlib {
    void* library = nullptr;
    Display* (*openDisplay)(const char*) = nullptr;
    int (*closeDisplay)(Display*) = nullptr;
    Status (*queryTree)(Display*, Window, Window*, Window*, Window**, unsigned*) = nullptr;
    Status (*getWindowAttributes)(Display*, Window, XWindowAttributes*) = nullptr;
    XImage* (*getImage)(Display*, Drawable, int, int, unsigned, unsigned, unsigned long, int) = nullptr;
    int (*free)(void*) = nullptr;
    Bool (*translateCoordinates)(Display*, Window, Window, int, int, int*, int*, Window*) = nullptr;
    int (*flush)(Display*) = nullptr;
    XErrorHandler (*setErrorHandler)(XErrorHandler) = nullptr;
    KeySym (*stringToKeysym)(const char*) = nullptr;
    KeyCode (*keysymToKeycode)(Display*, KeySym) = nullptr;
    Status (*moveWindow)(Display*, Window, int, int) = nullptr;
    Atom (*internAtom)(Display*, const char*, Bool) = nullptr;
    Status (*sendEvent)(Display*, Window, Bool, long, XEvent*) = nullptr;

    Xlib()
    {
        library = dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL);
        if (!library)
            return;
        openDisplay = reinterpret_cast<decltype(openDisplay)>(dlsym(library, "XOpenDisplay"));
        closeDisplay = reinterpret_cast<decltype(closeDisplay)>(dlsym(library, "XCloseDisplay"));
        queryTree = reinterpret_cast<decltype(queryTree)>(dlsym(library, "XQueryTree"));
        getWindowAttributes = reinterpret_cast<decltype(getWindowAttributes)>(dlsym(library, "XGetWindowAttributes"));
        getImage = reinterpret_cast<decltype(getImage)>(dlsym(library, "XGetImage"));
        free = reinterpret_cast<decltype(free)>(dlsym(library, "XFree"));
        translateCoordinates =
            reinterpret_cast<decltype(translateCoordinates)>(dlsym(library, "XTranslateCoordinates"));
        flush = reinterpret_cast<decltype(flush)>(dlsym(library, "XFlush"));
        setErrorHandler = reinterpret_cast<decltype(setErrorHandler)>(dlsym(library, "XSetErrorHandler"));
        stringToKeysym = reinterpret_cast<decltype(stringToKeysym)>(dlsym(library, "XStringToKeysym"));
        keysymToKeycode = reinterpret_cast<decltype(keysymToKeycode)>(dlsym(library, "XKeysymToKeycode"));
        moveWindow = reinterpret_cast<decltype(moveWindow)>(dlsym(library, "XMoveWindow"));
        internAtom = reinterpret_cast<decltype(internAtom)>(dlsym(library, "XInternAtom"));
        sendEvent = reinterpret_cast<decltype(sendEvent)>(dlsym(library, "XSendEvent"));
        // A window may go between the listing of the tree and the questions
        // about it; Xlib's own handler would end the test program for that.
        if (setErrorHandler)
            setErrorHandler([](Display*, XErrorEvent*) { return 0; });
    }
    ~Xlib()
    {
        if (library)
            dlclose(library);
    }
    bool ok() const
    {
        return openDisplay && closeDisplay && queryTree && getWindowAttributes && getImage && free &&
               translateCoordinates && flush && setErrorHandler && stringToKeysym && keysymToKeycode && moveWindow &&
               internAtom && sendEvent;
    }
};

// The input-faking calls of the XTEST extension, which Xvfb serves: the
// pointer really moves and clicks, as a player's mouse would.
struct Xtst {
    void* library = nullptr;
    int (*fakeMotion)(Display*, int, int, int, unsigned long) = nullptr;
    int (*fakeButton)(Display*, unsigned, Bool, unsigned long) = nullptr;
    int (*fakeKey)(Display*, unsigned, Bool, unsigned long) = nullptr;

    Xtst()
    {
        library = dlopen("libXtst.so.6", RTLD_NOW | RTLD_LOCAL);
        if (!library)
            return;
        fakeMotion = reinterpret_cast<decltype(fakeMotion)>(dlsym(library, "XTestFakeMotionEvent"));
        fakeButton = reinterpret_cast<decltype(fakeButton)>(dlsym(library, "XTestFakeButtonEvent"));
        fakeKey = reinterpret_cast<decltype(fakeKey)>(dlsym(library, "XTestFakeKeyEvent"));
    }
    ~Xtst()
    {
        if (library)
            dlclose(library);
    }
    bool ok() const { return fakeMotion && fakeButton && fakeKey; }
};

// A viewable window of that size among `parent`'s descendants (a window
// manager may have wrapped the top-level window in a frame).
Window findWindow(Xlib& x, Display* d, Window parent, int width, int height, int depth)
{
    Window root = 0;
    Window up = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (!x.queryTree(d, parent, &root, &up, &children, &count))
        return 0;
    Window found = 0;
    for (unsigned i = count; i-- > 0 && !found;) {  // topmost first
        XWindowAttributes a;
        if (!x.getWindowAttributes(d, children[i], &a) || a.map_state != IsViewable)
            continue;
        if (a.width == width && a.height == height)
            found = children[i];
        else if (depth < 2)
            found = findWindow(x, d, children[i], width, height, depth + 1);
    }
    if (children)
        x.free(children);
    return found;
}

// Whether a process has the abstract socket of that name (X servers take
// one beside the socket file).
bool abstractSocketTaken(const std::string& name)
{
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return true;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // A leading zero byte names the abstract socket.
    name.copy(address.sun_path + 1, sizeof address.sun_path - 2);
    const socklen_t length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
    const bool taken = bind(fd, reinterpret_cast<sockaddr*>(&address), length) != 0;
    close(fd);
    return taken;
}

} // namespace

bool XvfbServer::available() { return !findInPath("Xvfb").empty(); }

DisplayNumber::DisplayNumber()
{
    for (int n = 500; n < 1000; ++n) {
        const std::string name = "/tmp/velmora-test-display-" + std::to_string(n) + ".lock";
        const int fd = open(name.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        if (fd < 0)
            continue;
        if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
            close(fd);
            continue;
        }
        // Held now; still no good when a server that holds no such lock is
        // there (its lock file, its socket file or its abstract socket).
        const std::string lock = "/tmp/.X" + std::to_string(n) + "-lock";
        const std::string socket = "/tmp/.X11-unix/X" + std::to_string(n);
        if (access(lock.c_str(), F_OK) == 0 || access(socket.c_str(), F_OK) == 0 || abstractSocketTaken(socket)) {
            close(fd);
            continue;
        }
        number_ = n;
        lock_ = fd;
        return;
    }
}

DisplayNumber::~DisplayNumber()
{
    if (lock_ >= 0)
        close(lock_);
}

XvfbServer::XvfbServer(int number)
{
    const std::string program = findInPath("Xvfb");
    if (program.empty())
        return;
    int ready[2];
    if (pipe(ready) != 0)
        return;
    // Xvfb writes the display number it chose to this descriptor once it
    // accepts clients.
    const std::string fd = std::to_string(ready[1]);
    // Keys repeat only after 30 s: a key a test presses and lets go is never
    // repeated, however long a loaded machine makes it stay down.
    std::vector<std::string> args = {program, "-displayfd", fd,      "-screen", "0",    "1024x768x24",
                                     "-nolisten", "tcp",   "-ardelay", "30000"};
    if (number >= 0)
        args.insert(args.begin() + 1, ":" + std::to_string(number));
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, ready[0]);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const int failed = posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(ready[1]);
    if (failed) {
        pid_ = -1;
        close(ready[0]);
        return;
    }
    // Until the number's line is whole, or the pipe closes (the server
    // ended): a loaded machine may take long to start it, and a server
    // that never answers is the test's time-out to end.
    std::string chosen;
    for (char c; read(ready[0], &c, 1) == 1 && c != '\n';)
        chosen += c;
    close(ready[0]);
    if (!chosen.empty())
        display_ = ":" + chosen;
}

XvfbServer::~XvfbServer()
{
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        int status = 0;
        waitpid(pid_, &status, 0);
    }
}

platform::Frame captureXWindow(const std::string& display, int width, int height)
{
    platform::Frame frame;
    Xlib x;
    if (!x.ok())
        return frame;
    Display* d = x.openDisplay(display.c_str());
    if (!d)
        return frame;
    const Window w = findWindow(x, d, DefaultRootWindow(d), width, height, 0);
    XImage* image = w ? x.getImage(d, w, 0, 0, static_cast<unsigned>(width), static_cast<unsigned>(height), AllPlanes,
                                   ZPixmap)
                      : nullptr;
    if (image) {
        frame.width = width;
        frame.height = height;
        frame.pixels.resize(static_cast<std::size_t>(width) * height);
        for (int y = 0; y < height; ++y)
            for (int px = 0; px < width; ++px)
                frame.pixels[static_cast<std::size_t>(y) * width + px] =
                    static_cast<std::uint32_t>(XGetPixel(image, px, y)) & 0xFFFFFFu;
        XDestroyImage(image);
    }
    x.closeDisplay(d);
    return frame;
}

namespace {

// Moves the pointer to (x, y) of the window and runs `then` on the open
// display; false when there is no such window or a library is missing.
template <class Then>
bool atPointInWindow(const std::string& display, int width, int height, int x, int y, Then then)
{
    Xlib xl;
    Xtst xt;
    if (!xl.ok() || !xt.ok())
        return false;
    Display* d = xl.openDisplay(display.c_str());
    if (!d)
        return false;
    bool done = false;
    const Window root = DefaultRootWindow(d);
    if (const Window w = findWindow(xl, d, root, width, height, 0)) {
        int rootX = 0;
        int rootY = 0;
        Window child = 0;
        if (xl.translateCoordinates(d, w, root, x, y, &rootX, &rootY, &child)) {
            xt.fakeMotion(d, DefaultScreen(d), rootX, rootY, 0);
            xl.flush(d);
            then(xl, xt, d);
            done = true;
        }
    }
    xl.closeDisplay(d);
    return done;
}

} // namespace

bool clickXWindow(const std::string& display, int width, int height, int x, int y, unsigned button)
{
    return atPointInWindow(display, width, height, x, y, [button](Xlib& xl, Xtst& xt, Display* d) {
        usleep(100 * 1000);  // the program sees the pointer arrive before the press
        xt.fakeButton(d, button, True, 0);
        xl.flush(d);
        usleep(80 * 1000);
        xt.fakeButton(d, button, False, 0);
        xl.flush(d);
    });
}

bool movePointerInXWindow(const std::string& display, int width, int height, int x, int y)
{
    return atPointInWindow(display, width, height, x, y, [](Xlib&, Xtst&, Display*) {});
}

bool pressKeyInXWindow(const std::string& display, int width, int height, const char* keysym)
{
    return atPointInWindow(display, width, height, width / 2, height / 4, [keysym](Xlib& xl, Xtst& xt, Display* d) {
        const KeyCode code = xl.keysymToKeycode(d, xl.stringToKeysym(keysym));
        usleep(100 * 1000);
        xt.fakeKey(d, code, True, 0);
        xl.flush(d);
        usleep(50 * 1000);
        xt.fakeKey(d, code, False, 0);
        xl.flush(d);
    });
}

namespace {

// Runs `use(xl, d, root, w)` on the open display with the top-level window
// of that size; false when there is no such window or the library is
// missing, else what `use` answers.
template <class Use>
bool onXWindow(const std::string& display, int width, int height, Use use)
{
    Xlib xl;
    if (!xl.ok())
        return false;
    Display* d = xl.openDisplay(display.c_str());
    if (!d)
        return false;
    const Window root = DefaultRootWindow(d);
    const Window w = findWindow(xl, d, root, width, height, 0);
    const bool done = w != 0 && use(xl, d, root, w);
    xl.closeDisplay(d);
    return done;
}

} // namespace

bool moveXWindow(const std::string& display, int width, int height, int x, int y)
{
    return onXWindow(display, width, height, [x, y](Xlib& xl, Display* d, Window, Window w) {
        xl.moveWindow(d, w, x, y);
        xl.flush(d);
        return true;
    });
}

bool xWindowPosition(const std::string& display, int width, int height, int& x, int& y)
{
    return onXWindow(display, width, height, [&x, &y](Xlib& xl, Display* d, Window root, Window w) {
        Window child = 0;
        return xl.translateCoordinates(d, w, root, 0, 0, &x, &y, &child) != 0;
    });
}

bool closeXWindow(const std::string& display, int width, int height)
{
    return onXWindow(display, width, height, [](Xlib& xl, Display* d, Window, Window w) {
        // What a window manager sends when the user closes the window.
        XEvent e{};
        e.xclient.type = ClientMessage;
        e.xclient.window = w;
        e.xclient.message_type = xl.internAtom(d, "WM_PROTOCOLS", False);
        e.xclient.format = 32;
        e.xclient.data.l[0] = static_cast<long>(xl.internAtom(d, "WM_DELETE_WINDOW", False));
        e.xclient.data.l[1] = CurrentTime;
        xl.sendEvent(d, w, False, NoEventMask, &e);
        xl.flush(d);
        return true;
    });
}

bool otherXWindowSize(const std::string& display, int width, int height, int& otherWidth, int& otherHeight)
{
    Xlib xl;
    if (!xl.ok())
        return false;
    Display* d = xl.openDisplay(display.c_str());
    if (!d)
        return false;
    Window root = 0, up = 0, *children = nullptr;
    unsigned count = 0;
    bool found = false;
    if (xl.queryTree(d, DefaultRootWindow(d), &root, &up, &children, &count)) {
        for (unsigned i = count; i-- > 0 && !found;) {  // topmost first
            XWindowAttributes a;
            if (!xl.getWindowAttributes(d, children[i], &a) || a.map_state != IsViewable)
                continue;
            if (a.width != width || a.height != height) {
                otherWidth = a.width;
                otherHeight = a.height;
                found = true;
            }
        }
        if (children)
            xl.free(children);
    }
    xl.closeDisplay(d);
    return found;
}

} // namespace vrtest
