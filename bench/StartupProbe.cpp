// Times a program's start-up as a user sees it: from starting the process to the pixel at
// (x, y) of the X screen turning white, where the program's window shows its white area.
// The screen there must start out dark, as an empty Xvfb screen is. Prints the milliseconds,
// then ends the program.
//
//     startup-probe X Y PROGRAM [ARGUMENT ...]

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

bool isWhite(Display* display, int x, int y) {
    XImage* image = XGetImage(display, DefaultRootWindow(display), x, y, 1, 1, AllPlanes, ZPixmap);
    if (image == nullptr) {
        return false;
    }
    const unsigned long pixel = XGetPixel(image, 0, 0);
    XDestroyImage(image);
    return (pixel & 0xFFFFFF) == 0xFFFFFF;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s X Y PROGRAM [ARGUMENT ...]\n", argv[0]);
        return 2;
    }
    const int x = std::atoi(argv[1]);
    const int y = std::atoi(argv[2]);
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "cannot open the display\n");
        return 2;
    }
    if (isWhite(display, x, y)) {
        std::fprintf(stderr, "the screen is white at %d, %d before the start\n", x, y);
        return 2;
    }
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[3], argv + 3);
        std::perror("exec");
        _exit(127);
    }
    const auto limit = start + std::chrono::seconds(30);
    bool shown = false;
    while (!shown && std::chrono::steady_clock::now() < limit) {
        shown = isWhite(display, x, y);
        if (!shown) {
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    }
    const std::chrono::duration<double, std::milli> elapsed =
        std::chrono::steady_clock::now() - start;
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    // Wait for the window to be gone, so that the next start begins on a dark screen.
    while (isWhite(display, x, y) && std::chrono::steady_clock::now() < limit) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    XCloseDisplay(display);
    if (!shown) {
        std::fprintf(stderr, "the window did not show in time\n");
        return 1;
    }
    std::printf("%.2f\n", elapsed.count());
    return 0;
}
