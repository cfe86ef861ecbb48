/*
 * Starts a program with its output on a pipe and its errors in a scratch file. Both readLine and
 * wait fill output_ through readMore, and wait sets id_ to 0 once the program is reaped.
 */
#include "play/Process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <stdexcept>
#include <utility>

#include "engine/storage/Files.h"

namespace support {

Process::Process(std::vector<std::string> command) {
    std::vector<char*> arguments;
    for (auto& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    std::array<int, 2> ends{};
    // Without O_CLOEXEC, programs started later would inherit these ends and could hold the pipe
    // open.
    if (pipe2(ends.data(), O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
    const std::string errorFile = scratch_.write("errors", "");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorFile.c_str(), O_WRONLY | O_APPEND, 0);
    const int failure = posix_spawnp(&id_, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While this end stayed open, read would never report the end of the output.
    close(ends[1]);
    outputPipe_ = ends[0];
    if (failure) throw std::runtime_error("cannot run " + command[0]);
}

Process::~Process() {
    signal(SIGTERM);
    if (id_) waitpid(id_, nullptr, 0);
    close(outputPipe_);
}

std::string Process::readLine() {
    while (output_.find('\n') == std::string::npos && readMore()) continue;
    const std::string line = output_.substr(0, output_.find('\n'));
    // With no newline left, line is the whole rest and erase stops at the end of the string.
    output_.erase(0, line.size() + 1);
    return line;
}

int Process::wait() {
    while (readMore()) continue;
    int status = 0;
    // The pipe is drained first, since a program blocked on a full pipe would never end.
    waitpid(std::exchange(id_, 0), &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void Process::signal(int number) const {
    // An id of 0 would make kill signal the test's own process group.
    if (id_) kill(id_, number);
}

std::string Process::errors() const { return engine::Files::get().read(scratch_.path() + "/errors").value_or(""); }

bool Process::readMore() {
    std::array<char, 4096> bytes{};
    const ssize_t count = read(outputPipe_, bytes.data(), bytes.size());
    if (count > 0) output_.append(bytes.data(), count);
    return count > 0;
}

}  // namespace support
