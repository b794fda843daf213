#pragma once

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <functional>
#include <grp.h>
#include <linux/capability.h>
#include <optional>
#include <pwd.h>
#include <string>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace dentelo::testing {

// Permissions never stop root, so the tests of refused writes act as a user who is not root:
// the one running them, or "nobody" when they run as root. Where "nobody" cannot even reach
// the temporary folder (a root file system that only root may enter, as in a freshly unpacked
// build root), root gives up its capabilities instead: without them the owner's permission
// bits bind root as they bind any owner.
struct TestUser {
    uid_t uid = 0;
    gid_t gid = 0;
    bool dropsPrivileges = false;
    bool withoutCapabilities = false;
};

// Gives up every capability of the calling process, so that permission bits bind it.
inline bool DropAllCapabilities() {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2]{};
    return ::syscall(SYS_capset, &header, data) == 0;
}

// Whether `uid`/`gid` can enter the folder at `path`, tried in a forked child.
inline bool CanEnter(uid_t uid, gid_t gid, const std::string& path) {
    const pid_t child = ::fork();
    if (child < 0) {
        return false;
    }
    if (child == 0) {
        if (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0) {
            ::_exit(2);
        }
        ::_exit(::access(path.c_str(), X_OK | W_OK) == 0 ? 0 : 1);
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The user the permission tests act as; nothing when running as root without a "nobody" user.
inline std::optional<TestUser> FindTestUser() {
    if (::geteuid() != 0) {
        return TestUser{::geteuid(), ::getegid(), false};
    }
    const passwd* nobody = ::getpwnam("nobody");
    if (nobody == nullptr) {
        return std::nullopt;
    }
    const group* nogroup = ::getgrnam("nogroup");
    const TestUser user{nobody->pw_uid, nogroup != nullptr ? nogroup->gr_gid : nobody->pw_gid, true,
                        false};
    if (CanEnter(user.uid, user.gid, std::filesystem::temp_directory_path().string())) {
        return user;
    }
    return TestUser{0, 0, true, true};
}

// In a Google Test body: the test user as `user`, or the test is skipped with the reason.
#define DENTELO_NEED_TEST_USER(user)                                                               \
    const auto user = ::dentelo::testing::FindTestUser();                                          \
    if (!user) {                                                                                   \
        GTEST_SKIP() << "running as root, with no user \"nobody\" to act as";                      \
    }

// Makes the file (not a link's target) the test user's, as it would be had they created it.
inline bool GiveToUser(const TestUser& user, const std::string& path) {
    return !user.dropsPrivileges || user.withoutCapabilities ||
           ::lchown(path.c_str(), user.uid, user.gid) == 0;
}

// Runs `operation` as the test user and gives back the text it returns. When the tests run as
// root it runs in a forked child that drops to the user first. Either way an alarm ends an
// operation that waits for good, so a wait shows as a failure, not a hung test; its text then
// says so. Nothing when root cannot become the user.
inline std::optional<std::string> RunAsUser(const TestUser& user,
                                            const std::function<std::string()>& operation) {
    constexpr unsigned kSecondsBeforeGivingUp = 30;
    if (!user.dropsPrivileges) {
        ::alarm(kSecondsBeforeGivingUp);
        std::string result = operation();
        ::alarm(0);
        return result;
    }
    int channel[2];
    if (::pipe(channel) != 0) {
        return std::nullopt;
    }
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(channel[0]);
        ::close(channel[1]);
        return std::nullopt;
    }
    if (child == 0) {
        ::close(channel[0]);
        if (user.withoutCapabilities) {
            if (!DropAllCapabilities()) {
                ::_exit(2);
            }
        } else if (::setgroups(0, nullptr) != 0 || ::setgid(user.gid) != 0 ||
                   ::setuid(user.uid) != 0 || ::geteuid() == 0) {
            ::_exit(2);
        }
        ::alarm(kSecondsBeforeGivingUp);
        const std::string result = operation();
        std::size_t done = 0;
        while (done < result.size()) {
            const ssize_t n = ::write(channel[1], result.data() + done, result.size() - done);
            if (n <= 0) {
                ::_exit(3);
            }
            done += static_cast<std::size_t>(n);
        }
        ::_exit(0);
    }
    ::close(channel[1]);
    std::string result;
    char buffer[256];
    for (;;) {
        const ssize_t n = ::read(channel[0], buffer, sizeof buffer);
        if (n > 0) {
            result.append(buffer, static_cast<std::size_t>(n));
        } else if (n == 0 || errno != EINTR) {
            break;
        }
    }
    ::close(channel[0]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == 2) {
        return std::nullopt;
    }
    if (WIFSIGNALED(status)) {
        return WTERMSIG(status) == SIGALRM
                   ? "(waited for good)"
                   : "(ended by signal " + std::to_string(WTERMSIG(status)) + ")";
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return "(failed to report)";
    }
    return result;
}

// The permission bits of a file, or -1 when it is missing.
inline int ModeOf(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? static_cast<int>(info.st_mode & 07777) : -1;
}

} // namespace dentelo::testing
