#include "platform/Process.h"

#include <cerrno>
#include <chrono>
#include <thread>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/RunMonitor.h"

extern char** environ;

namespace veltrik {

namespace {

// How often a waiting run looks at the child; short enough for the user interface to stay responsive.
constexpr auto kWaitPollInterval = std::chrono::milliseconds(10);

// argv for exec: the program itself, then every argument. The pointers refer into Storage.
std::vector<char*> MakeArgv(const std::string& program, const std::vector<std::string>& arguments,
                            std::vector<std::string>& storage)
{
    storage.clear();
    storage.push_back(program);
    storage.insert(storage.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& s : storage)
        argv.push_back(s.data());
    argv.push_back(nullptr);
    return argv;
}

TProcessOutcome OutcomeOf(int status)
{
    if (WIFEXITED(status))
        return {TProcessOutcome::Exited, WEXITSTATUS(status)};
    if (WIFSIGNALED(status))
        return {TProcessOutcome::Signalled, WTERMSIG(status)};
    return {TProcessOutcome::Exited, -1};
}

void CloseInheritedFiles(int keep)
{
    if (keep > 3)
        close_range(3, static_cast<unsigned>(keep - 1), 0);
    close_range(static_cast<unsigned>(keep < 3 ? 3 : keep + 1), ~0u, 0);
}

} // namespace

int32_t RunAndWait(const std::string& program, const std::vector<std::string>& arguments)
{
    const TProcessOutcome outcome = RunProgramAndWait(program, arguments);
    return outcome.Kind == TProcessOutcome::Signalled ? 128 + outcome.Code : outcome.Code;
}

TProcessOutcome RunProgramAndWait(const std::string& program, const std::vector<std::string>& arguments)
{
    std::vector<std::string> storage;
    std::vector<char*> argv = MakeArgv(program, arguments, storage);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclosefrom_np(&actions, 3);
    // The program starts with the signals as a fresh process has them, whatever this one blocks or ignores.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none, all;
    sigemptyset(&none);
    sigfillset(&all);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &all);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    pid_t pid = 0;
    const int err = posix_spawn(&pid, program.c_str(), &actions, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (err != 0)
        return {TProcessOutcome::NotStarted, err};

    for (;;) {
        int status = 0;
        const pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid)
            return OutcomeOf(status);
        if (done < 0 && errno != EINTR)
            return {TProcessOutcome::Exited, -1}; // the child is gone and its end unknown
        RunMonitor().ProcessEvents();
        std::this_thread::sleep_for(kWaitPollInterval);
    }
}

int32_t StartDetached(const std::string& program, const std::vector<std::string>& arguments)
{
    std::vector<std::string> storage;
    std::vector<char*> argv = MakeArgv(program, arguments, storage);

    // The grandchild reports a failed start through this pipe; a successful exec closes it unwritten.
    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0)
        return errno;
    const pid_t child = fork();
    if (child < 0) {
        const int err = errno;
        close(report[0]);
        close(report[1]);
        return err;
    }
    if (child == 0) {
        // Between fork and exec only async-signal-safe calls.
        close(report[0]);
        const pid_t grandchild = fork();
        if (grandchild == 0) {
            setsid();
            CloseInheritedFiles(report[1]);
            execv(program.c_str(), argv.data());
        }
        // The intermediate child ends at once, so the program never leaves a process to reap.
        if (grandchild > 0)
            _exit(0);
        const int err = errno;
        [[maybe_unused]] const ssize_t written = write(report[1], &err, sizeof err);
        _exit(127);
    }
    close(report[1]);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    int err = 0;
    ssize_t n;
    while ((n = read(report[0], &err, sizeof err)) < 0 && errno == EINTR) {
    }
    close(report[0]);
    return n == static_cast<ssize_t>(sizeof err) ? err : 0;
}

} // namespace veltrik
