// Measures the program as a person sees it: an X client of its own that starts the program, watches
// its windows' pixels on the X server and presses keys through the XTEST extension. Nothing in the
// program helps: the figures include loading the executable, connecting to the server, the window
// manager's part and every pixel the program puts on the screen.
//
// A window counts as drawn when its pixels first equal what it finally shows: every change on the
// screen that touches the watched window (DAMAGE on the root window, rectangle by rectangle) takes a
// copy of it; once the window has been quiet for a while, the last copy is its final content, and
// the time of the first copy that equals it is the answer. Changes elsewhere (the window manager
// drawing a title bar) take no copy: each copy keeps the X server busy for a millisecond, which
// would hold up the very pixels being timed.
//
//   zolp_bench_xwatch startup <runs> <program>... <baseline>
//       Starts the programs and the baseline in turn, <runs> times each (after one start of each
//       that is not counted), and times each from the start of the process to its first top-level
//       window on the screen and completely drawn. Prints medians, quartiles and ranges, the ratio
//       of the medians to the baseline's with the range it keeps when the runs are resampled, and
//       each process's peak memory.
//   zolp_bench_xwatch menu <runs> <program>
//       Starts the program, waits until its start-up window is drawn and the program has been idle
//       for a moment (a child reading the welcome window), presses Enter (the welcome button has
//       the focus) and times from the key's delivery until the main menu is completely drawn.
//   zolp_bench_xwatch closing <runs> <program>
//       As menu, then Enter again on the main menu (its STOP button has the focus), and times from
//       that key's delivery until the process has ended: the closing window's 151 ticks of 75 ms.
//
// Options before the command: --dump <dir> saves each watched window's final content as a PPM
// file (for comparing pictures pixel for pixel); --quiet <ms> how long the screen must stay
// unchanged before a window counts as finished (default 500); --verbose lists the times of every
// copy taken, and with --dump saves them all.
//
// Needs a running X server with a window manager (see bench/startup.sh) and the DAMAGE, XTEST and
// MIT-SHM extensions, which Xvfb has.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <X11/keysym.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ipc.h>
#include <sys/resource.h>
#include <sys/shm.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

double nowMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::string loadAverage() {
    std::ifstream f("/proc/loadavg");
    std::string a, b, c;
    f >> a >> b >> c;
    return a + " " + b + " " + c;
}

int xErrors = 0;
int onXError(Display*, XErrorEvent*) {
    ++xErrors;  // a window that went away while we copied it: that copy simply does not count
    return 0;
}

struct Copy {
    double t;  // ms on the steady clock, when the copy was complete
    std::uint64_t hash;
    bool blank;  // one colour all over: the window is on the screen but nothing is drawn in it yet
    int width, height;
    std::vector<unsigned char> rgb;  // only when the copies are to be saved
};

void writePpm(const std::string& path, const Copy& c) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return;
    std::fprintf(f, "P6\n%d %d\n255\n", c.width, c.height);
    for (size_t i = 0; i + 3 < c.rgb.size(); i += 4) {
        std::uint32_t p;
        std::memcpy(&p, c.rgb.data() + i, 4);
        const unsigned char px[3] = {static_cast<unsigned char>(p >> 16), static_cast<unsigned char>(p >> 8),
                                     static_cast<unsigned char>(p)};
        std::fwrite(px, 1, 3, f);
    }
    std::fclose(f);
}

class Watcher {
public:
    bool open() {
        d_ = XOpenDisplay(nullptr);
        if (!d_) return fail("cannot open the X display (DISPLAY=%s)", getenv("DISPLAY") ? getenv("DISPLAY") : "");
        XSetErrorHandler(onXError);
        root_ = DefaultRootWindow(d_);
        int error = 0, major = 0, minor = 0;
        if (!XDamageQueryExtension(d_, &damageEvent_, &error) || !XDamageQueryVersion(d_, &major, &minor))
            return fail("the X server has no DAMAGE extension");
        int ev = 0;
        if (!XTestQueryExtension(d_, &ev, &error, &major, &minor)) return fail("the X server has no XTEST extension");
        if (!XShmQueryExtension(d_)) return fail("the X server has no MIT-SHM extension");
        clientList_ = XInternAtom(d_, "_NET_CLIENT_LIST", False);
        wmPid_ = XInternAtom(d_, "_NET_WM_PID", False);
        XSelectInput(d_, root_, PropertyChangeMask);
        damage_ = XDamageCreate(d_, root_, XDamageReportRawRectangles);
        XSync(d_, False);
        return true;
    }

    // Forgets the windows of an earlier process.
    void follow(pid_t pid) {
        pid_ = pid;
        ours_.clear();
        readClientList();
    }

    // Handles what the server sent, waiting at most `ms` for something to arrive.
    void pump(int ms) {
        if (!XPending(d_)) {
            pollfd p{ConnectionNumber(d_), POLLIN, 0};
            poll(&p, 1, ms);
        }
        while (XPending(d_)) {
            XEvent e;
            XNextEvent(d_, &e);
            if (e.type == damageEvent_ + XDamageNotify) {
                const XRectangle& r = reinterpret_cast<const XDamageNotifyEvent&>(e).area;
                damaged_.push_back({r.x, r.y, r.width, r.height, nowMs()});
            } else if (e.type == PropertyNotify && e.xproperty.window == root_ && e.xproperty.atom == clientList_) {
                readClientList();
            }
        }
    }

    // The process's managed top-level windows, in the order the window manager took them on.
    const std::vector<Window>& windows() const { return ours_; }
    bool viewable(Window w) {
        XWindowAttributes a;
        return XGetWindowAttributes(d_, w, &a) && a.map_state == IsViewable;
    }
    // Whether the window's part of the screen changed since the last call (any part when no window
    // is given).
    bool takeChange(Window w = 0) {
        if (damaged_.empty()) return false;
        std::vector<Damaged> damaged;
        damaged.swap(damaged_);
        if (!w) return true;
        XWindowAttributes a;
        Window child = 0;
        int x = 0, y = 0;
        if (!XGetWindowAttributes(d_, w, &a) || !XTranslateCoordinates(d_, w, root_, 0, 0, &x, &y, &child))
            return false;
        bool changed = false;
        for (const Damaged& d : damaged) {
            if (d.x >= x + a.width || d.y >= y + a.height || d.x + d.width <= x || d.y + d.height <= y) continue;
            changed = true;
            lastChange_ = std::max(lastChange_, d.t);
        }
        return changed;
    }
    double lastChange() const { return lastChange_; }
    void changedAt(double t) { lastChange_ = std::max(lastChange_, t); }

    std::optional<Copy> copy(Window w, bool keep = false) {
        XWindowAttributes a;
        const int before = xErrors;
        if (!XGetWindowAttributes(d_, w, &a) || a.map_state != IsViewable) return std::nullopt;
        if (!ensureImage(a.width, a.height, a.visual, a.depth)) return std::nullopt;
        image_->width = a.width;
        image_->height = a.height;
        if (!XShmGetImage(d_, w, image_, 0, 0, AllPlanes) || xErrors != before) return std::nullopt;
        bool blank = true;
        const std::uint64_t h = hash(blank);
        Copy c{nowMs(), h, blank, a.width, a.height, {}};
        if (keep) c.rgb = rgb();
        return c;
    }

    void pressKey(KeySym key, double& delivered) {
        const KeyCode code = XKeysymToKeycode(d_, key);
        XTestFakeKeyEvent(d_, code, True, CurrentTime);
        XSync(d_, False);  // the server has handled the press: it is on its way to the focused client
        delivered = nowMs();
        XTestFakeKeyEvent(d_, code, False, CurrentTime);
        XSync(d_, False);
    }

private:
    bool fail(const char* what, const char* arg = "") {
        std::fprintf(stderr, "xwatch: ");
        std::fprintf(stderr, what, arg);
        std::fprintf(stderr, "\n");
        return false;
    }

    void readClientList() {
        Atom type;
        int format;
        unsigned long n = 0, rest = 0;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(d_, root_, clientList_, 0, 4096, False, XA_WINDOW, &type, &format, &n, &rest, &data) !=
                Success ||
            !data)
            return;
        const auto* list = reinterpret_cast<const unsigned long*>(data);
        for (unsigned long i = 0; i < n; ++i) {
            const Window w = list[i];
            // A window id of an ended process may come back for the next one: ask every time.
            if (std::find(ours_.begin(), ours_.end(), w) == ours_.end() && pidOf(w) == pid_) ours_.push_back(w);
        }
        XFree(data);
    }

    long pidOf(Window w) {
        Atom type;
        int format;
        unsigned long n = 0, rest = 0;
        unsigned char* data = nullptr;
        long pid = -1;
        if (XGetWindowProperty(d_, w, wmPid_, 0, 1, False, XA_CARDINAL, &type, &format, &n, &rest, &data) == Success &&
            data && n == 1)
            pid = long(*reinterpret_cast<const unsigned long*>(data));
        if (data) XFree(data);
        return pid;
    }

    bool ensureImage(int w, int h, Visual* visual, int depth) {
        if (image_ && w == capW_ && h == capH_ && depth == depth_) return true;
        release();
        image_ = XShmCreateImage(d_, visual, unsigned(depth), ZPixmap, nullptr, &shm_, unsigned(w), unsigned(h));
        if (!image_) return false;
        shm_.shmid = shmget(IPC_PRIVATE, size_t(image_->bytes_per_line) * size_t(h), IPC_CREAT | 0600);
        shm_.shmaddr = image_->data = static_cast<char*>(shmat(shm_.shmid, nullptr, 0));
        shm_.readOnly = False;
        XShmAttach(d_, &shm_);
        XSync(d_, False);
        shmctl(shm_.shmid, IPC_RMID, nullptr);
        capW_ = w;
        capH_ = h;
        depth_ = depth;
        return true;
    }

    void release() {
        if (!image_) return;
        XShmDetach(d_, &shm_);
        XSync(d_, False);
        shmdt(shm_.shmaddr);
        image_->data = nullptr;
        XDestroyImage(image_);
        image_ = nullptr;
    }

    std::uint64_t hash(bool& blank) const {
        std::uint64_t h = 1469598103934665603ull ^ (std::uint64_t(image_->width) << 32 | std::uint64_t(image_->height));
        const int rowBytes = image_->width * image_->bits_per_pixel / 8;
        std::uint64_t firstWord = 0;
        std::memcpy(&firstWord, image_->data, 8);
        for (int y = 0; y < image_->height; ++y) {
            const unsigned char* row =
                reinterpret_cast<const unsigned char*>(image_->data) + y * image_->bytes_per_line;
            int x = 0;
            for (; x + 8 <= rowBytes; x += 8) {
                std::uint64_t v;
                std::memcpy(&v, row + x, 8);
                blank = blank && v == firstWord;
                h = (h ^ v) * 1099511628211ull;
                h ^= h >> 29;
            }
            for (; x < rowBytes; ++x) h = (h ^ row[x]) * 1099511628211ull;
        }
        return h;
    }

    // The pixels as they are (32 bits, 0x00RRGGBB on a 24-bit screen), converted when saved.
    std::vector<unsigned char> rgb() const {
        std::vector<unsigned char> out(size_t(image_->width) * size_t(image_->height) * 4);
        for (int y = 0; y < image_->height; ++y)
            std::memcpy(out.data() + size_t(y) * size_t(image_->width) * 4, image_->data + y * image_->bytes_per_line,
                        size_t(image_->width) * 4);
        return out;
    }

    Display* d_ = nullptr;
    Window root_ = 0;
    int damageEvent_ = 0;
    Damage damage_ = 0;
    Atom clientList_ = 0, wmPid_ = 0;
    pid_t pid_ = -1;
    std::vector<Window> ours_;
    struct Damaged {
        int x, y, width, height;
        double t;
    };
    std::vector<Damaged> damaged_;
    double lastChange_ = 0;
    XImage* image_ = nullptr;
    XShmSegmentInfo shm_{};
    int capW_ = 0, capH_ = 0, depth_ = 0;
};

struct Options {
    const char* dumpDir = nullptr;
    int quietMs = 500;
    int limitMs = 10000;
    bool verbose = false;
};
Options options;

pid_t launch(const char* program) {
    const pid_t pid = fork();
    if (pid == 0) {
        const int null = open("/dev/null", O_RDWR);
        dup2(null, STDIN_FILENO);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        execl(program, program, static_cast<char*>(nullptr));
        _exit(127);
    }
    return pid;
}

// Ends the process and gives its peak resident memory in MiB.
double finish(pid_t pid) {
    kill(pid, SIGKILL);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

bool exited(pid_t pid) {
    int status = 0;
    return waitpid(pid, &status, WNOHANG) == pid;
}

struct Seen {
    double mapped;   // the first copy of the window: it is on the screen (drawn or not)
    double content;  // the first copy with anything drawn in it
    double drawn;    // the first copy with the window's final content
};

// Waits for the process's window number `index` (0: its first) and watches it until the screen has
// been quiet long enough; gives the times (steady clock) at which the window came on the screen and
// first showed its final content, or nothing when it did not come.
std::optional<Seen> watchWindow(Watcher& s, pid_t pid, size_t index, const std::string& dumpName) {
    const double start = nowMs();
    std::vector<Copy> copies;
    Window w = 0;
    bool fresh = true;  // take a first copy as soon as the window is there
    while (nowMs() - start < options.limitMs) {
        s.pump(5);
        if (!w && s.windows().size() > index) w = s.windows()[index];
        if (!w) {
            s.takeChange();
            if (exited(pid)) return std::nullopt;
            continue;
        }
        const bool changed = s.takeChange(w);
        if (changed || fresh) {
            if (auto c = s.copy(w, options.verbose && options.dumpDir)) {
                s.changedAt(c->t);  // quiet from here on counts from this copy
                copies.push_back(*c);
                fresh = false;
            }
        } else if (!copies.empty() && nowMs() - s.lastChange() > options.quietMs) {
            const auto last = s.copy(w, options.dumpDir != nullptr);
            if (!last) return std::nullopt;
            if (options.dumpDir) {
                const std::string base = std::string(options.dumpDir) + "/" + dumpName;
                writePpm(base + ".ppm", *last);
                for (size_t i = 0; i < copies.size() && options.verbose; ++i)
                    writePpm(base + "-" + std::to_string(i) + ".ppm", copies[i]);
            }
            if (options.verbose) {
                std::printf("    copies of %s (ms after the watch began):", dumpName.c_str());
                for (const Copy& c : copies)
                    std::printf(" %.1f%s", c.t - start,
                                c.hash == last->hash ? "=" : (c.width != last->width ? "s" : ""));
                std::printf("  ('=' final content, 's' another size)\n");
            }
            double content = last->t;
            for (const Copy& c : copies)
                if (!c.blank) {
                    content = c.t;
                    break;
                }
            for (const Copy& c : copies)
                if (c.hash == last->hash) return Seen{copies.front().t, content, c.t};
            return Seen{copies.front().t, content, last->t};
        }
    }
    std::fprintf(stderr, "xwatch: window %zu of process %d did not settle within %d ms\n", index + 1, int(pid),
                 options.limitMs);
    return std::nullopt;
}

struct Stats {
    double median, q1, q3, lo, hi;
};
double quantile(std::vector<double> v, double q) {
    std::sort(v.begin(), v.end());
    const double pos = q * double(v.size() - 1);
    const size_t i = size_t(pos);
    return i + 1 < v.size() ? v[i] + (pos - double(i)) * (v[i + 1] - v[i]) : v[i];
}
Stats stats(const std::vector<double>& v) {
    return {quantile(v, 0.5), quantile(v, 0.25), quantile(v, 0.75), *std::min_element(v.begin(), v.end()),
            *std::max_element(v.begin(), v.end())};
}
void printStats(const char* what, const std::vector<double>& v, const char* unit) {
    const Stats s = stats(v);
    std::printf("  %-28s median %8.1f %s   quartiles %.1f-%.1f   range %.1f-%.1f   (n=%zu)\n", what, s.median, unit,
                s.q1, s.q3, s.lo, s.hi, v.size());
}

struct Start {
    double mapped, content, drawn, mib;
};

// One start: the times to the first window on the screen and completely drawn, and the peak memory.
std::optional<Start> startOnce(Watcher& s, const char* program, const std::string& name) {
    const double t0 = nowMs();
    const pid_t pid = launch(program);
    s.follow(pid);
    static int count = 0;
    const auto seen = watchWindow(s, pid, 0, options.verbose ? name + std::to_string(++count) : name);
    const double mib = finish(pid);
    if (!seen) {
        std::fprintf(stderr, "xwatch: %s showed no window\n", program);
        return std::nullopt;
    }
    return Start{seen->mapped - t0, seen->content - t0, seen->drawn - t0, mib};
}

// Starts the programs in turn, `rounds` times each; the last one is the baseline the others are
// compared with.
int startup(Watcher& s, int rounds, const std::vector<const char*>& programs) {
    const size_t n = programs.size(), base = n - 1;
    std::printf("start-up to the first window completely drawn, %d runs each, interleaved; baseline %s\n", rounds,
                programs[base]);
    std::printf("load average before: %s\n", loadAverage().c_str());
    // The first start of each fills the file cache and is not counted.
    for (size_t p = 0; p < n; ++p)
        if (!startOnce(s, programs[p], p == base ? "baseline" : "program" + std::to_string(p + 1))) return 1;
    std::vector<std::vector<double>> drawn(n), mapped(n), content(n), mib(n), ratios(n);
    for (int i = 0; i < rounds; ++i) {
        std::vector<Start> got(n);
        // A different one goes first in each round, so none always follows another.
        for (size_t k = 0; k < n; ++k) {
            const size_t p = (size_t(i) + k) % n;
            const auto r = startOnce(s, programs[p], p == base ? "baseline" : "program" + std::to_string(p + 1));
            if (!r) return 1;
            got[p] = *r;
        }
        std::printf("  run %2d:", i + 1);
        for (size_t p = 0; p < n; ++p) {
            drawn[p].push_back(got[p].drawn);
            mapped[p].push_back(got[p].mapped);
            content[p].push_back(got[p].content);
            mib[p].push_back(got[p].mib);
            ratios[p].push_back(got[p].drawn / got[base].drawn);
            std::printf("  %s %6.1f ms (on screen %5.1f) %5.1f MiB", p == base ? "baseline" : "program", got[p].drawn,
                        got[p].mapped, got[p].mib);
        }
        std::printf("\n");
        std::fflush(stdout);
    }
    std::printf("load average after: %s\n", loadAverage().c_str());
    for (size_t p = 0; p < n; ++p) {
        std::printf("%s %s:\n", p == base ? "baseline" : "program", programs[p]);
        printStats("window on screen", mapped[p], "ms");
        printStats("first content", content[p], "ms");
        printStats("completely drawn", drawn[p], "ms");
        printStats("peak memory", mib[p], "MiB");
    }
    for (size_t p = 0; p < base; ++p) {
        std::printf("%s: ratio of the medians %.3fx (target 1.05x); median of the run-by-run ratios %.3fx\n",
                    programs[p], stats(drawn[p]).median / stats(drawn[base]).median, stats(ratios[p]).median);
        if (rounds >= 8) {
            std::printf("  ratio of the medians per quarter of the runs:");
            for (int q = 0; q < 4; ++q) {
                const size_t from = size_t(q) * size_t(rounds) / 4, to = size_t(q + 1) * size_t(rounds) / 4;
                const std::vector<double> x(drawn[p].begin() + long(from), drawn[p].begin() + long(to)),
                    y(drawn[base].begin() + long(from), drawn[base].begin() + long(to));
                std::printf(" %.3f", stats(x).median / stats(y).median);
            }
            std::printf("\n");
        }
        if (rounds >= 8) {
            // How far the ratio of the medians can be trusted: the runs drawn again with replacement
            // (a pair of one round stays a pair), 2,000 times, with a fixed seed.
            std::vector<double> resampled;
            std::uint64_t state = 0x9E3779B97F4A7C15ull;
            const auto next = [&state] {
                state ^= state << 13;
                state ^= state >> 7;
                state ^= state << 17;
                return state;
            };
            for (int b = 0; b < 2000; ++b) {
                std::vector<double> x, y;
                for (int i = 0; i < rounds; ++i) {
                    const size_t k = size_t(next() % std::uint64_t(rounds));
                    x.push_back(drawn[p][k]);
                    y.push_back(drawn[base][k]);
                }
                resampled.push_back(stats(x).median / stats(y).median);
            }
            std::printf("  ratio of the medians, 95 %% of the resampled series between %.3fx and %.3fx\n",
                        quantile(resampled, 0.025), quantile(resampled, 0.975));
        }
        std::printf("  extra peak memory %+.1f MiB (medians)\n", stats(mib[p]).median - stats(mib[base]).median);
    }
    return 0;
}

// Starts the program and waits until its first window is drawn and the program has been idle for a
// while, as when a child reads the welcome window.
std::optional<pid_t> startAndWait(Watcher& s, const char* program, int idleMs) {
    const pid_t pid = launch(program);
    s.follow(pid);
    if (!watchWindow(s, pid, 0, "welcome")) {
        finish(pid);
        return std::nullopt;
    }
    const double until = nowMs() + idleMs;
    while (nowMs() < until) s.pump(int(until - nowMs()) + 1);
    return pid;
}

int menu(Watcher& s, int runs, const char* program) {
    std::printf("main menu, from the Enter on the welcome window's button until the menu is completely drawn\n");
    std::printf("load average before: %s\n", loadAverage().c_str());
    std::vector<double> times;
    for (int i = 0; i < runs + 1; ++i) {
        const auto pid = startAndWait(s, program, 1500);
        if (!pid) return 1;
        double delivered = 0;
        s.pressKey(XK_Return, delivered);
        const auto seen = watchWindow(s, *pid, 1, "menu");
        finish(*pid);
        if (!seen) return 1;
        if (i == 0) continue;  // fills the file cache
        times.push_back(seen->drawn - delivered);
        std::printf("  run %2d: %6.1f ms\n", i, times.back());
        std::fflush(stdout);
    }
    std::printf("load average after: %s\n", loadAverage().c_str());
    printStats("main menu drawn", times, "ms");
    std::printf("target: under 20 ms\n");
    return 0;
}

int closing(Watcher& s, int runs, const char* program) {
    const double target = 151 * 75.0;
    std::printf("closing window, from the Enter on the main menu's STOP button until the process has ended\n");
    std::printf("load average before: %s\n", loadAverage().c_str());
    std::vector<double> times;
    bool within = true;
    for (int i = 1; i <= runs; ++i) {
        const auto pid = startAndWait(s, program, 500);
        if (!pid) return 1;
        double delivered = 0;
        s.pressKey(XK_Return, delivered);
        if (!watchWindow(s, *pid, 1, "menu")) {
            finish(*pid);
            return 1;
        }
        s.pressKey(XK_Return, delivered);
        int status = 0;
        double ended = 0;
        for (;;) {
            s.pump(1);
            if (waitpid(*pid, &status, WNOHANG) == *pid) {
                ended = nowMs();
                break;
            }
            if (nowMs() - delivered > 60000) {
                std::fprintf(stderr, "xwatch: the program did not end within a minute\n");
                finish(*pid);
                return 1;
            }
        }
        const double ms = ended - delivered;
        times.push_back(ms);
        const double off = (ms - target) / target * 100;
        within = within && std::fabs(off) <= 1.0;
        std::printf("  run %2d: %8.1f ms (%+.2f %%)\n", i, ms, off);
        std::fflush(stdout);
    }
    std::printf("load average after: %s\n", loadAverage().c_str());
    printStats("STOP to the end", times, "ms");
    std::printf("target %.0f ms within 1 %% (%.0f-%.0f ms): %s\n", target, target * 0.99, target * 1.01,
                within ? "every run within" : "NOT every run within");
    return within ? 0 : 1;
}

int usage(const char* self) {
    std::fprintf(stderr,
                 "usage: %s [--dump dir] [--quiet ms] [--verbose] startup <runs> <program>... <baseline>\n"
                 "       %s [--dump dir] [--quiet ms] [--verbose] menu <runs> <program>\n"
                 "       %s closing <runs> <program>\n",
                 self, self, self);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    int a = 1;
    for (; a < argc && argv[a][0] == '-'; ++a) {
        if (!std::strcmp(argv[a], "--verbose")) options.verbose = true;
        else if (a + 1 < argc && !std::strcmp(argv[a], "--dump")) options.dumpDir = argv[++a];
        else if (a + 1 < argc && !std::strcmp(argv[a], "--quiet")) options.quietMs = std::atoi(argv[++a]);
        else return usage(argv[0]);
    }
    if (argc - a < 3) return usage(argv[0]);
    const std::string command = argv[a];
    const int n = std::max(1, std::atoi(argv[a + 1]));
    Watcher s;
    if (!s.open()) return 2;
    if (command == "startup" && argc - a >= 4)
        return startup(s, n, std::vector<const char*>(argv + a + 2, argv + argc));
    if (command == "menu" && argc - a == 3) return menu(s, n, argv[a + 2]);
    if (command == "closing" && argc - a == 3) return closing(s, n, argv[a + 2]);
    return usage(argv[0]);
}
