// Runs a program once and prints its wall time and CPU time (user plus system) in seconds and
// its peak memory in KiB on one line, with microseconds where /usr/bin/time gives hundredths.
//
//   measure_run PROGRAM [ARGUMENT...]
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>

namespace {

double Seconds(const timespec& t) {
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double Seconds(const timeval& t) {
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: measure_run PROGRAM [ARGUMENT...]\n");
        return 2;
    }
    timespec start{};
    ::clock_gettime(CLOCK_MONOTONIC, &start);
    const pid_t child = ::fork();
    if (child < 0) {
        std::perror("measure_run: fork");
        return 1;
    }
    if (child == 0) {
        ::execvp(argv[1], argv + 1);
        std::perror("measure_run: exec");
        ::_exit(127);
    }
    int status = 0;
    rusage usage{};
    if (::wait4(child, &status, 0, &usage) < 0) {
        std::perror("measure_run: wait");
        return 1;
    }
    timespec end{};
    ::clock_gettime(CLOCK_MONOTONIC, &end);
    std::printf("%.6f %.6f %ld\n", Seconds(end) - Seconds(start),
                Seconds(usage.ru_utime) + Seconds(usage.ru_stime), usage.ru_maxrss);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}
