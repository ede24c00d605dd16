#pragma once

#include <csignal>
#include <functional>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Testing {

/// A real process, whose standard output can be read. It never outlives this object or the test program.
class ChildProcess {
public:
    /// Runs the function in a copy of this process, which ends with it. No other thread may be running.
    explicit ChildProcess(const std::function<void()>& body) {
        int ends[2];
        if (pipe2(ends, O_CLOEXEC) != 0 || (_id = fork()) < 0) throw std::system_error(errno, std::generic_category());
        if (_id == 0) RunAsChild(body, ends[1]);
        close(ends[1]);
        _output = ends[0];
    }

    /// Runs a program, which is looked for on the path.
    explicit ChildProcess(std::vector<std::string> command) : ChildProcess([&] { Execute(command); }) {}

    ~ChildProcess() {
        Send(SIGKILL);
        Wait();
        close(_output);
    }

    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    /// Waits for the next line; nothing once the output has ended.
    std::optional<std::string> ReadLine() const {
        std::string line;
        for (char character; read(_output, &character, 1) == 1; line += character) {
            if (character == '\n') return line;
        }
        return std::nullopt;
    }

    void Send(int signal) const {
        if (!_status) kill(_id, signal);
    }

    bool HasEnded() { return Reap(WNOHANG); }

    /// The exit status; for a process that a signal ended, minus that signal.
    int Wait() {
        Reap(0);
        return _status.value_or(kFailed);
    }

private:
    static constexpr int kFailed = 127;

    [[noreturn]] static void RunAsChild(const std::function<void()>& body, int output) noexcept {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(output, STDOUT_FILENO);
        body();
        _exit(0);
    }

    [[noreturn]] static void Execute(std::vector<std::string>& command) {
        std::vector<char*> words;
        for (std::string& word : command) words.push_back(word.data());
        words.push_back(nullptr);
        execvp(words[0], words.data());
        perror(words[0]);
        _exit(kFailed);
    }

    bool Reap(int options) {
        if (int status = 0; !_status && waitpid(_id, &status, options) == _id) {
            _status = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
        }
        return _status.has_value();
    }

    pid_t _id = -1;
    int _output = -1;
    std::optional<int> _status;
};

}  // namespace Testing
