// Measures a program from outside, the way a user sees it: it starts the
// program on the X display, watches the screen and moves the pointer.
//
//   ScreenProbe --photo card.jpg [--hold MS] [--popup [--close-window TITLE] [--reshows N]]
//               -- program [arguments]
//
// Prints one figure a line ("name value"):
//   start_ms       from starting the program until the photograph stands
//                  centred on the screen (found by its middle column)
//   rss_mib        the program's peak resident memory 3 s after its start
// and with --popup (places in BenchLayout.h):
//   first_show_ms  pointer warped onto the ClockA circle until the screen
//                  where its popup window appears changes
//   reshow_ms      the same for each later time (N times, 20 by default)
//   gone_ms        pointer warped away to a blank spot until the screen is
//                  as it was before (after every show)
// A window titled TITLE (a window shown at the start that would be in the
// way) is closed through the window manager before the pointer moves.
// --hold keeps the program running at least MS after the photograph
// appeared (for a program that writes something then, such as a profiler).

#include "BenchLayout.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>

#include <jpeglib.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <optional>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

struct Point {
    int x = 0;
    int y = 0;
};

struct Rgb {
    int r, g, b;
};

struct Photo {
    int width = 0;
    int height = 0;
    std::vector<Rgb> pixels;
    const Rgb& at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

// The measured program, ended with the probe whichever way it ends.
pid_t measured = 0;

void EndProgram()
{
    if (measured > 0) {
        kill(measured, SIGTERM);
        waitpid(measured, nullptr, 0);
        measured = 0;
    }
}

[[noreturn]] void Fail(const std::string& message)
{
    std::fprintf(stderr, "ScreenProbe: %s\n", message.c_str());
    EndProgram();
    std::exit(2);
}

Photo ReadPhoto(const char* path)
{
    FILE* file = std::fopen(path, "rb");
    if (!file)
        Fail(std::string("cannot open ") + path);
    jpeg_decompress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&info);
    jpeg_stdio_src(&info, file);
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    Photo photo;
    photo.width = static_cast<int>(info.output_width);
    photo.height = static_cast<int>(info.output_height);
    std::vector<unsigned char> row(static_cast<size_t>(photo.width) * 3);
    while (info.output_scanline < info.output_height) {
        JSAMPROW rows[] = {row.data()};
        jpeg_read_scanlines(&info, rows, 1);
        for (int x = 0; x < photo.width; ++x)
            photo.pixels.push_back({row[x * 3], row[x * 3 + 1], row[x * 3 + 2]});
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    std::fclose(file);
    return photo;
}

class Screen
{
public:
    Screen()
    {
        display_ = XOpenDisplay(nullptr);
        if (!display_)
            Fail("cannot open the display");
        root_ = DefaultRootWindow(display_);
        width_ = DisplayWidth(display_, DefaultScreen(display_));
        height_ = DisplayHeight(display_, DefaultScreen(display_));
    }
    ~Screen() { XCloseDisplay(display_); }

    int Width() const { return width_; }
    int Height() const { return height_; }

    std::vector<Rgb> Grab(int x, int y, int w, int h)
    {
        XImage* image = XGetImage(display_, root_, x, y, w, h, AllPlanes, ZPixmap);
        std::vector<Rgb> pixels;
        pixels.reserve(static_cast<size_t>(w) * h);
        for (int j = 0; j < h; ++j) {
            for (int i = 0; i < w; ++i) {
                const unsigned long p = XGetPixel(image, i, j);
                pixels.push_back({int((p >> 16) & 0xFF), int((p >> 8) & 0xFF), int(p & 0xFF)});
            }
        }
        XDestroyImage(image);
        return pixels;
    }

    void Warp(Point to)
    {
        XWarpPointer(display_, None, root_, 0, 0, 0, 0, to.x, to.y);
        XSync(display_, False);
    }

    // The managed top-level window titled `title`, if there is one.
    std::optional<Window> FindWindow(const std::string& title)
    {
        for (Window window : ClientList()) {
            if (Title(window) == title)
                return window;
        }
        return std::nullopt;
    }

    bool Listed(Window window)
    {
        for (Window listed : ClientList()) {
            if (listed == window)
                return true;
        }
        return false;
    }

    // Asks the window manager to close `window`, as its close box would.
    void Close(Window window)
    {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = Intern("_NET_CLOSE_WINDOW");
        event.xclient.format = 32;
        event.xclient.data.l[1] = 2; // from a pager or similar tool
        XSendEvent(display_, root_, False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
        XSync(display_, False);
    }

private:
    ::Atom Intern(const char* name) { return XInternAtom(display_, name, False); }

    std::vector<Window> ClientList()
    {
        std::vector<Window> windows;
        ::Atom type;
        int format;
        unsigned long count, after;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(display_, root_, Intern("_NET_CLIENT_LIST"), 0, 1024, False, XA_WINDOW, &type, &format,
                               &count, &after, &data)
                == Success
            && data) {
            const auto* list = reinterpret_cast<const Window*>(data);
            windows.assign(list, list + count);
            XFree(data);
        }
        return windows;
    }

    std::string Title(Window window)
    {
        ::Atom type;
        int format;
        unsigned long count, after;
        unsigned char* data = nullptr;
        std::string title;
        if (XGetWindowProperty(display_, window, Intern("_NET_WM_NAME"), 0, 256, False, Intern("UTF8_STRING"), &type,
                               &format, &count, &after, &data)
                == Success
            && data) {
            title.assign(reinterpret_cast<const char*>(data), count);
            XFree(data);
        }
        return title;
    }

    Display* display_;
    Window root_;
    int width_;
    int height_;
};

double MsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Polls `condition` (with a short pause, so as not to hog the X server)
// until it holds; false after `timeoutMs`.
bool PollUntil(const std::function<bool()>& condition, int timeoutMs)
{
    const Clock::time_point start = Clock::now();
    while (!condition()) {
        if (MsSince(start) > timeoutMs)
            return false;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
}

bool Near(const Rgb& a, const Rgb& b, int tolerance)
{
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

// The photograph's top left on the screen when it stands horizontally
// centred (give or take two pixels), found by one of its columns that no
// highlight circle crosses.
std::optional<Point> FindPhoto(Screen& screen, const Photo& photo)
{
    constexpr int PhotoColumn = 250;
    const int column = (screen.Width() - photo.width) / 2 + PhotoColumn;
    const std::vector<Rgb> shown = screen.Grab(column, 0, 1, screen.Height());
    for (int photoColumn = PhotoColumn - 2; photoColumn <= PhotoColumn + 2; ++photoColumn) {
        for (int top = 0; top + photo.height <= screen.Height(); ++top) {
            bool same = true;
            for (int y = 0; y < photo.height && same; y += 3)
                same = Near(shown[top + y], photo.at(photoColumn, y), 12);
            if (same)
                return Point{column - photoColumn, top};
        }
    }
    return std::nullopt;
}

// Mean difference per channel between two blocks of pixels.
double Difference(const std::vector<Rgb>& a, const std::vector<Rgb>& b)
{
    long sum = 0;
    for (size_t i = 0; i < a.size(); ++i)
        sum += std::abs(a[i].r - b[i].r) + std::abs(a[i].g - b[i].g) + std::abs(a[i].b - b[i].b);
    return double(sum) / double(3 * a.size());
}

long PeakRssKib(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::atol(line.c_str() + 6);
    }
    return -1;
}

struct Options {
    const char* photo = nullptr;
    bool popup = false;
    std::string closeWindow;
    int reshows = 20;
    int holdMs = 0;
    char** program = nullptr;
};

Options ParseOptions(int argc, char* argv[])
{
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string name = argv[i];
        if (name == "--") {
            options.program = argv + i + 1;
            break;
        }
        if (name == "--popup") {
            options.popup = true;
            continue;
        }
        if (i + 1 >= argc)
            Fail("missing value of " + name);
        const char* value = argv[++i];
        if (name == "--photo")
            options.photo = value;
        else if (name == "--close-window")
            options.closeWindow = value;
        else if (name == "--hold")
            options.holdMs = std::atoi(value);
        else if (name == "--reshows")
            options.reshows = std::atoi(value);
        else
            Fail("unknown option " + name);
    }
    if (!options.photo || !options.program || !options.program[0])
        Fail("usage: ScreenProbe --photo JPEG [--hold MS] [--popup [--close-window TITLE] [--reshows N]] "
             "-- program [arguments]");
    return options;
}

using namespace BenchLayout;

// The middle of the circle, in the photograph.
constexpr Point Hover{CircleLeft + CircleWidth / 2, CircleTop + CircleHeight / 2};
// A spot of the popup window's panel where nothing is drawn but its
// background, clear of the caption bar.
constexpr Point Watch{PopupLeft + 60, PopupTop + 70};
// Blank window, away from every circle and popup.
constexpr Point Away{40, ScreenHeight - 40};

class Probe
{
public:
    explicit Probe(const Options& options)
        : options_(options)
        , photo_(ReadPhoto(options.photo))
    {
    }

    ~Probe() { EndProgram(); }

    void Run()
    {
        screen_.Warp(Away);
        const Point origin = Start();
        std::this_thread::sleep_for(std::chrono::milliseconds(options_.holdMs));
        std::this_thread::sleep_until(started_ + std::chrono::seconds(3));
        std::printf("rss_mib %.2f\n", double(PeakRssKib(measured)) / 1024.0);
        std::fflush(stdout);
        if (!options_.popup)
            return;
        if (!options_.closeWindow.empty())
            CloseWindow(options_.closeWindow);

        const Point hover{origin.x + Hover.x, origin.y + Hover.y};
        for (int round = 0; round <= options_.reshows; ++round) {
            ShowAndHide(hover, round == 0 ? "first_show_ms" : "reshow_ms");
            std::fflush(stdout);
        }
    }

private:
    static constexpr int Block = 8;

    std::vector<Rgb> Watched() { return screen_.Grab(Watch.x, Watch.y, Block, Block); }

    Point Start()
    {
        started_ = Clock::now();
        if (posix_spawnp(&measured, options_.program[0], nullptr, nullptr, options_.program, environ) != 0)
            Fail(std::string("cannot start ") + options_.program[0]);
        std::optional<Point> origin;
        // A minute, for programs run under valgrind.
        if (!PollUntil([&] { return (origin = FindPhoto(screen_, photo_)).has_value(); }, 60000))
            Fail("the photograph did not appear on the screen");
        std::printf("start_ms %.2f\n", MsSince(started_));
        return *origin;
    }

    void CloseWindow(const std::string& title)
    {
        std::optional<Window> window;
        if (!PollUntil([&] { return (window = screen_.FindWindow(title)).has_value(); }, 10000))
            Fail("no window titled " + title);
        screen_.Close(*window);
        if (!PollUntil([&] { return !screen_.Listed(*window); }, 10000))
            Fail("the window " + title + " did not close");
        Settle();
    }

    // Lets the program finish what it draws after a change.
    void Settle() { std::this_thread::sleep_for(std::chrono::milliseconds(300)); }

    void ShowAndHide(Point hover, const char* figure)
    {
        const std::vector<Rgb> before = Watched();
        Clock::time_point start = Clock::now();
        screen_.Warp(hover);
        if (!PollUntil([&] { return Difference(Watched(), before) > 24; }, 5000))
            Fail("no window appeared at the watched point");
        std::printf("%s %.2f\n", figure, MsSince(start));
        Settle();

        start = Clock::now();
        screen_.Warp(Away);
        if (!PollUntil([&] { return Difference(Watched(), before) < 2; }, 5000))
            Fail("the window did not go from the watched point");
        std::printf("gone_ms %.2f\n", MsSince(start));
        Settle();
    }

    Options options_;
    Photo photo_;
    Screen screen_;
    Clock::time_point started_;
};

} // namespace

int main(int argc, char* argv[])
{
    Probe probe(ParseOptions(argc, argv));
    probe.Run();
    return 0;
}
