#pragma once
// Test steps run in forked child processes: several writers at once, a
// writer killed half way, or a step run as an ordinary user (the tests also
// run as root, for whom no file permission holds). A child reports through
// its exit status: 0 when its step raised no test failure.

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <grp.h>
#include <pwd.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace ChildProcess {

// Exit status of a child whose step threw.
constexpr int kThrew = 3;

// Ends a child: its output out, no exit handlers of the parent's copy.
[[noreturn]] inline void Exit(int status)
{
    std::fflush(stdout);
    std::fflush(stderr);
    ::_exit(status);
}

// Runs the step in the child and ends it with the step's verdict.
[[noreturn]] inline void RunStep(const std::function<void()>& step)
{
    try {
        step();
    } catch (const std::exception& e) {
        ADD_FAILURE() << "child threw: " << e.what();
        Exit(kThrew);
    } catch (...) {
        ADD_FAILURE() << "child threw";
        Exit(kThrew);
    }
    Exit(testing::Test::HasFailure() ? 1 : 0);
}

// Forks a child that runs the step; the child's process id.
inline pid_t Start(const std::function<void()>& step)
{
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t pid = ::fork();
    if (pid == 0)
        RunStep(step);
    return pid;
}

// Waits for the child; its exit status, -1 when a signal ended it.
inline int Wait(pid_t pid)
{
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR)
            return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Runs the step in n children at once (each gets its index; none starts
// before all are forked). True when every child passed.
inline bool RunAtOnce(int n, const std::function<void(int index)>& step)
{
    int gate[2];
    if (::pipe(gate) != 0)
        return false;
    std::vector<pid_t> children;
    for (int i = 0; i < n; ++i) {
        children.push_back(Start([&, i] {
            ::close(gate[1]);
            char c;
            while (::read(gate[0], &c, 1) < 0 && errno == EINTR) {
            }
            step(i);
        }));
    }
    ::close(gate[0]);
    ::close(gate[1]); // opens the gate
    bool passed = true;
    for (const pid_t pid : children)
        passed &= pid > 0 && Wait(pid) == 0;
    return passed;
}

// Runs the step in a child as an ordinary user: as root the child first
// hands the given paths (with everything below them) to "nobody" and then
// takes that user's identity; as any other user it runs as that user.
// True when the child passed.
inline bool RunAsOrdinaryUser(const std::function<void()>& step, const std::vector<std::string>& handOver = {})
{
    uid_t uid = 65534;
    gid_t gid = 65534;
    if (const passwd* pw = ::getpwnam("nobody")) {
        uid = pw->pw_uid;
        gid = pw->pw_gid;
    }
    const pid_t pid = Start([&] {
        if (::geteuid() == 0) {
            namespace fs = std::filesystem;
            for (const std::string& path : handOver) {
                ::lchown(path.c_str(), uid, gid);
                for (const auto& entry : fs::recursive_directory_iterator(path))
                    ::lchown(entry.path().c_str(), uid, gid);
            }
            if (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0 || ::setuid(0) == 0) {
                ADD_FAILURE() << "cannot become the user nobody";
                Exit(1);
            }
        }
        step();
    });
    return pid > 0 && Wait(pid) == 0;
}

} // namespace ChildProcess
