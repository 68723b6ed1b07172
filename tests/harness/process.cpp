/*
 * Runs a program or a function in a forked child and collects what it printed, how it ended and
 * how much input it read. run puts temporary files in place of the three standard streams, lets
 * start fork the child, waits, and then reads the files. Files need no reader while the child
 * runs, so long output cannot block it. output_of and printed build on run and also expect a clean
 * end.
 */
#include "tests/harness/process.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <system_error>

#include <sys/wait.h>
#include <unistd.h>

namespace harness {
namespace {

class TemporaryFile {
public:
    explicit TemporaryFile(const std::string& text = "") : file_(std::tmpfile()) {
        // pwrite leaves the file offset at 0, so the child reads from the start and the offset
        // later tells how far it came.
        if (file_ == nullptr || pwrite(fd(), text.data(), text.size(), 0) < 0)
            throw std::system_error(errno, std::generic_category(), "temporary file");
    }
    TemporaryFile(const TemporaryFile&) = delete;
    ~TemporaryFile() { std::fclose(file_); }

    int fd() const { return fileno(file_); }

    std::string text() const {
        // The child's writes have moved the offset that both processes share.
        std::rewind(file_);
        std::string text;
        for (int c = std::getc(file_); c != EOF; c = std::getc(file_))
            text += static_cast<char>(c);
        return text;
    }

private:
    std::FILE* file_;
};

std::string clean_output(const Result& result) {
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.errors, "");
    return result.output;
}

} // namespace

Main program(const std::string& name) {
    return [path = PROGRAM_DIR "/" + name] {
        // A cross build runs its programs through the emulator that CMake was given.
        execl("/bin/sh", "sh", "-c", "exec " EMULATOR " \"$0\"", path.c_str(), nullptr);
        std::perror(path.c_str());
        return 127;
    };
}

pid_t start(const Main& main) {
    std::fflush(nullptr); // or the child would write the test runner's pending output again
    const pid_t child = fork();
    if (child < 0)
        throw std::system_error(errno, std::generic_category(), "fork");
    if (child == 0) {
        // The alarm outlasts an exec, so built programs are limited as well.
        alarm(20);
        // noexcept ends the child on an exception. Otherwise it would unwind into the test
        // runner's copy and go on there with the tests.
        [&]() noexcept { std::exit(main()); }();
    }
    return child;
}

int decode(int wait_status) {
    // Exit status 1 gives 1, death by SIGKILL gives -9.
    return WIFEXITED(wait_status) ? WEXITSTATUS(wait_status) : -WTERMSIG(wait_status);
}

Result run(const Main& main, const std::string& input) {
    const TemporaryFile in(input), out, err;
    const pid_t child = start([&] {
        dup2(in.fd(), STDIN_FILENO);
        dup2(out.fd(), STDOUT_FILENO);
        dup2(err.fd(), STDERR_FILENO);
        return main();
    });
    int status = 0;
    waitpid(child, &status, 0);
    return {out.text(), err.text(), decode(status), lseek(in.fd(), 0, SEEK_CUR)};
}

std::string output_of(const std::string& name) { return clean_output(run(program(name))); }

std::string printed(const std::function<void()>& print) {
    return clean_output(run([&] {
        print();
        return 0;
    }));
}

} // namespace harness
