// Runs a piece of a test in a child process that may neither block for good nor take the
// machine's memory: a read that waits on a FIFO, or one that never ends on a device, fails the
// test by a bound of its own instead of hanging or aborting the suite. The bounds are far above
// what the work needs; no verdict depends on how fast it runs.
#pragma once

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <string>

namespace testchild {

struct Outcome {
    bool finished = false;  // the work ran to its end; `text` is what it gave
    std::string text;       // or why it was stopped
};

// Resident memory of a process in bytes, 0 when unknown.
inline long long ResidentBytes(pid_t pid) {
    std::ifstream statm("/proc/" + std::to_string(pid) + "/statm");
    long long pages = 0;
    long long resident = 0;
    statm >> pages >> resident;
    return resident * ::sysconf(_SC_PAGESIZE);
}

// Runs `work` in a child process and gives the text it returns. The child is killed when it has
// not ended after `limit`, or when it holds more than `max_memory` bytes.
inline Outcome RunBounded(const std::function<std::string()>& work,
                          std::chrono::seconds limit = std::chrono::seconds(60),
                          long long max_memory = 2LL << 30) {
    int fds[2];
    if (::pipe(fds) != 0) return {false, "no pipe"};
    const pid_t pid = ::fork();
    if (pid < 0) return {false, "no fork"};
    if (pid == 0) {
        ::close(fds[0]);
        const std::string text = work();
        const char* p = text.data();
        std::size_t left = text.size();
        while (left > 0) {
            const ssize_t n = ::write(fds[1], p, left);
            if (n <= 0) break;
            p += n;
            left -= static_cast<std::size_t>(n);
        }
        ::_exit(0);
    }
    ::close(fds[1]);
    Outcome outcome;
    std::string why;
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        pollfd p{fds[0], POLLIN, 0};
        if (::poll(&p, 1, 20) > 0) {
            char buf[4096];
            const ssize_t n = ::read(fds[0], buf, sizeof buf);
            if (n > 0) {
                outcome.text.append(buf, static_cast<std::size_t>(n));
                continue;
            }
            if (n == 0) break;  // the child has ended its output
        }
        if (std::chrono::steady_clock::now() > deadline) {
            why = "still running after " + std::to_string(limit.count()) + " s (blocked?)";
            break;
        }
        if (ResidentBytes(pid) > max_memory) {
            why = "more than " + std::to_string(max_memory >> 20) + " MiB of memory";
            break;
        }
    }
    ::close(fds[0]);
    if (!why.empty()) ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (!why.empty()) return {false, why};
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return {false, "the child died (status " + std::to_string(status) + ")"};
    outcome.finished = true;
    return outcome;
}

}  // namespace testchild
