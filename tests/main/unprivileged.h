// Runs a part of a test as an ordinary user: file permissions hold for it as they do for an
// estimator, also when the tests run as the superuser, who may write any file.
#pragma once

#include <grp.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <functional>

namespace mt {

// The user and group "nobody".
inline constexpr uid_t kUnprivilegedId = 65534;

// Runs `body` in a child process: as "nobody" when the tests run as root, as the user running
// them otherwise. The child's failures are printed by the child and fail the calling test. The
// body may touch only what that user may: files it makes itself, in a folder it makes itself.
inline void RunUnprivileged(const std::function<void()>& body) {
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0) << "fork failed";
    if (pid == 0) {
        if (::geteuid() == 0) {
            const gid_t g = kUnprivilegedId;
            const uid_t u = kUnprivilegedId;
            if (::setgroups(0, nullptr) != 0 || ::setresgid(g, g, g) != 0 ||
                ::setresuid(u, u, u) != 0 || ::geteuid() == 0) {
                std::perror("dropping the privileges");
                std::_Exit(2);
            }
        }
        // The temporary folder of the tests may be one that only root may write.
        const char* tmp = std::getenv("TMPDIR");
        if (tmp && ::access(tmp, W_OK | X_OK) != 0) ::setenv("TMPDIR", "/tmp", 1);
        body();
        std::fflush(nullptr);
        std::_Exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status))
        << "the unprivileged part ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    EXPECT_NE(WEXITSTATUS(status), 2) << "the privileges could not be dropped";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the unprivileged part failed (its output is above)";
}

}  // namespace mt
