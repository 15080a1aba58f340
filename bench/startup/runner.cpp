// Starts a program several times and measures, per run, the wall time from the start of the
// process to its "painted" line and its peak resident memory; prints the medians.
//
//   zolp_bench_runner <runs> <program> [<baseline>]
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Wall time of one run in milliseconds, and the child's peak resident set as ru_maxrss gives it,
// which Linux reports in kilobytes.
struct Run {
    double ms;
    long maxRssKb;
};

bool runOnce(const char* program, Run& out) {
    int fds[2];
    if (pipe(fds) != 0) return false;
    // Taken before fork, so the fork and the exec count toward the start-up time.
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(fds[1], STDOUT_FILENO);
        close(fds[0]);
        close(fds[1]);
        // The program gets no arguments; if exec fails the child exits 127 without output, so no
        // "painted" is read and the run fails.
        execl(program, program, static_cast<char*>(nullptr));
        _exit(127);
    }
    // The parent must close its write end, or read would never return 0 after the child closes its
    // stdout.
    close(fds[1]);
    std::string seen;
    char buf[256];
    ssize_t n;
    bool painted = false;
    // The word may arrive split over two reads, so the search runs over everything read so far;
    // the clock stops at the read that completes it.
    while (!painted && (n = read(fds[0], buf, sizeof buf)) > 0) {
        seen.append(buf, size_t(n));
        painted = seen.find("painted") != std::string::npos;
    }
    const auto end = std::chrono::steady_clock::now();
    close(fds[0]);
    int status = 0;
    rusage usage{};
    // Blocks until the child has exited; its rusage supplies the peak memory.
    wait4(pid, &status, 0, &usage);
    out.ms = std::chrono::duration<double, std::milli>(end - start).count();
    out.maxRssKb = usage.ru_maxrss;
    return painted;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    // An even count takes the upper middle: four runs give index 2.
    return v[v.size() / 2];
}

bool measure(const char* program, int runs, double& ms, double& rssMb) {
    std::vector<double> times, rss;
    Run warm{};
    // The warm-up run is ignored even if it did not paint.
    runOnce(program, warm);  // fills the file cache; not counted
    for (int i = 0; i < runs; ++i) {
        Run r{};
        if (!runOnce(program, r)) {
            std::fprintf(stderr, "%s did not paint\n", program);
            return false;
        }
        times.push_back(r.ms);
        rss.push_back(r.maxRssKb / 1024.0);
    }
    ms = median(times);
    rssMb = median(rss);
    std::printf("%-40s start-up to first paint %7.1f ms (median of %d), peak memory %6.1f MB\n", program, ms, runs,
                rssMb);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <runs> <program> [<baseline>]\n", argv[0]);
        return 2;
    }
    // A non-number or zero gives one run.
    const int runs = std::max(1, std::atoi(argv[1]));
    double ms = 0, mb = 0, bms = 0, bmb = 0;
    if (!measure(argv[2], runs, ms, mb)) return 1;
    if (argc > 3) {
        if (!measure(argv[3], runs, bms, bmb)) return 1;
        // Program over baseline: 390 ms against 300 ms prints 1.30x.
        std::printf("ratio of start-up times %.2fx (target 1.3x); extra peak memory %+.1f MB (target 20 MB)\n",
                    ms / bms, mb - bmb);
    }
    return 0;
}
