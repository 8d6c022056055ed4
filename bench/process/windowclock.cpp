// Starts a program and tells, for each window title named, the milliseconds from its exec to that window's mapping.
// Usage: windowclock TITLE... -- PROGRAM [ARGUMENTS...]
// Prints "pid N", then one "ms TITLE" line per title as each window maps, and leaves the program running
// with its output sent to standard error.
// It listens to the X server's map events instead of polling, so it takes no time from the program it times.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

std::string windowTitle(Display* display, Window window)
{
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    for (const Atom name : {XInternAtom(display, "_NET_WM_NAME", False), Atom(XA_WM_NAME)}) {
        Atom type = 0;
        int format = 0;
        unsigned long count = 0;
        unsigned long left = 0;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(display, window, name, 0, 1024, False, AnyPropertyType, &type, &format, &count,
                               &left, &data) == Success && data) {
            std::string title(reinterpret_cast<char*>(data), count);
            XFree(data);
            if (type == utf8 || type == XA_STRING)
                return title;
        }
    }
    return {};
}

int usage()
{
    std::fprintf(stderr, "usage: windowclock TITLE... -- PROGRAM [ARGUMENTS...]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> titles;
    int programAt = 1;
    while (programAt < argc && std::strcmp(argv[programAt], "--") != 0)
        titles.emplace_back(argv[programAt++]);
    if (titles.empty() || programAt + 1 >= argc)
        return usage();

    // A busy X server may refuse a connection for a moment.
    Display* display = nullptr;
    for (int attempt = 0; attempt < 20 && !display; ++attempt) {
        display = XOpenDisplay(nullptr);
        if (!display)
            usleep(100'000);
    }
    if (!display) {
        std::fprintf(stderr, "windowclock: no X display\n");
        return 1;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        close(ConnectionNumber(display));
        // The program's own output goes with our errors, so that a caller reading ours never waits for its end.
        dup2(STDERR_FILENO, STDOUT_FILENO);
        execvp(argv[programAt + 1], argv + programAt + 1);
        _exit(127);
    }
    std::printf("pid %d\n", int(child));
    std::fflush(stdout);

    std::size_t next = 0;
    pollfd connection{ConnectionNumber(display), POLLIN, 0};
    while (next < titles.size()) {
        if (std::chrono::steady_clock::now() - start > std::chrono::seconds(60) || waitpid(child, nullptr, WNOHANG) != 0) {
            std::fprintf(stderr, "windowclock: no window titled \"%s\"\n", titles[next].c_str());
            kill(child, SIGTERM);
            return 1;
        }
        if (XPending(display) == 0) {
            poll(&connection, 1, 100);
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        if (event.type != MapNotify || windowTitle(display, event.xmap.window) != titles[next])
            continue;
        const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
        std::printf("%.1f %s\n", elapsed.count(), titles[next].c_str());
        std::fflush(stdout);
        ++next;
    }
    XCloseDisplay(display);
    return 0;
}
