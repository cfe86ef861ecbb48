#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "support/Paths.h"

namespace support {

/// A program that a test runs. It is ended with this object if it is still running.
class Process {
public:
    explicit Process(std::vector<std::string> command);
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    /// Blocks until the program prints a line.
    std::string readLine();
    /// Blocks until the program ends. Its exit status, or -1 when a signal ended it.
    int wait();
    void signal(int number) const;
    pid_t id() const { return id_; }

    /// What it printed and was not read yet; complete once it has ended.
    const std::string& output() const { return output_; }
    std::string errors() const;

private:
    bool readMore();

    TemporaryDirectory scratch_;
    pid_t id_ = 0;
    int outputPipe_ = -1;
    std::string output_;
};

}  // namespace support
