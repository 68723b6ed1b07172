// Runs a built program, or a function as if it were one, in a process of its own.
#pragma once

#include <functional>
#include <string>

#include <sys/types.h>

namespace harness {

using Main = std::function<int()>;

// The main that becomes the built program of that name.
Main program(const std::string& name);

struct Result {
    std::string output;
    std::string errors;
    int status = 0; // the exit status, or minus the signal that ended the process
    long bytes_read = 0;
};

Result run(const Main& main, const std::string& input = "");

// What the built program writes to standard output. It must end without complaint.
std::string output_of(const std::string& name);

// What the function writes, likewise.
std::string printed(const std::function<void()>& print);

// Forks; the child exits with the result of main, or dies of SIGALRM if it takes too long.
pid_t start(const Main& main);

// The status of waitpid in the form of Result::status.
int decode(int wait_status);

} // namespace harness
