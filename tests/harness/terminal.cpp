/*
 * Plays the user of a program that runs on a pseudo-terminal: the test holds the master side and
 * the program has the slave as its standard streams. The constructor notes the terminal's settings
 * before it starts the child, for later comparison. eventually does the waiting: until its
 * condition holds, it looks whether the child has ended and gathers output into screen_. status_
 * is set there alone, so a test learns of the child's end only through calls that pass through
 * eventually.
 */
#include "tests/harness/terminal.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <system_error>

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace harness {
namespace {

void require(bool done) {
    if (!done)
        throw std::system_error(errno, std::generic_category(), "pseudo-terminal");
}

bool readable(int fd, int patience_ms) {
    pollfd request{fd, POLLIN, 0};
    return poll(&request, 1, patience_ms) > 0;
}

} // namespace

Terminal::Terminal(const Main& main) : master_(posix_openpt(O_RDWR | O_NOCTTY)) {
    require(master_ >= 0 && grantpt(master_) == 0 && unlockpt(master_) == 0);
    // The parent keeps its own slave descriptor. Settings can then be read after the child is
    // gone, and the master does not fail for want of an open slave.
    slave_ = open(ptsname(master_), O_RDWR | O_NOCTTY);
    require(slave_ >= 0);
    found_ = mode();

    child_ = start([&] {
        // Only the leader of a session without a terminal can take one as its controlling
        // terminal. Without that, a typed Ctrl-C would not reach the child as SIGINT.
        setsid();
        ioctl(slave_, TIOCSCTTY, 0);
        for (const int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
            dup2(slave_, fd);
        std::signal(SIGINT, SIG_DFL); // tests run in the background inherit it ignored
        return main();
    });
}

Terminal::~Terminal() {
    // A child with a known status is already reaped, and its number may belong to another process
    // by now.
    if (!status_) {
        send(SIGKILL);
        waitpid(child_, nullptr, 0);
    }
    close(slave_);
    close(master_);
}

void Terminal::type(std::string_view keys) const {
    require(write(master_, keys.data(), keys.size()) == std::ssize(keys));
}

void Terminal::send(int signal) const { kill(child_, signal); }

bool Terminal::shows(std::string_view ending) {
    return eventually([&] { return screen_.ends_with(ending); });
}

bool Terminal::waits_for_key() {
    // Both flags must be off: input is neither gathered into lines nor echoed.
    const auto key_mode = [&] { return (mode().c_lflag & (ICANON | ECHO)) == 0; };
    return eventually(key_mode) && keeps_running();
}

// The settings are those found at the start, so they do not show that the program waits. That it
// runs on for 150 ms is the sign.
bool Terminal::waits_for_line() { return keeps_running() && is_as_found(); }

std::optional<int> Terminal::status() {
    eventually([&] { return status_.has_value(); });
    return status_;
}

bool Terminal::is_as_found() const {
    const termios now = mode();
    return now.c_iflag == found_.c_iflag && now.c_oflag == found_.c_oflag &&
           now.c_lflag == found_.c_lflag && std::ranges::equal(now.c_cc, found_.c_cc);
}

bool Terminal::has_unread_input() const {
    // An unfinished line is readable only while the terminal does not gather lines.
    const termios before = mode();
    termios bytewise = before;
    bytewise.c_lflag &= ~ICANON;
    // TCSANOW leaves pending input in place, where TCSAFLUSH would discard it.
    tcsetattr(slave_, TCSANOW, &bytewise);
    const bool unread = readable(slave_, 0);
    tcsetattr(slave_, TCSANOW, &before);
    return unread;
}

bool Terminal::eventually(const std::function<bool()>& done, std::chrono::milliseconds patience) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (!done()) {
        // done() was asked first, and the round that saw the child end has also read its last
        // output, so nothing more can come.
        if (status_ || std::chrono::steady_clock::now() > deadline)
            return false;
        // The check for the end comes before the reading, so that what the child wrote just before
        // it ended is still picked up in this round.
        if (int wait_status = 0; waitpid(child_, &wait_status, WNOHANG) == child_)
            status_ = decode(wait_status);

        std::array<char, 4096> bytes{};
        // The 2 ms also keep the outer loop from spinning while nothing arrives.
        while (readable(master_, 2)) {
            const ssize_t count = read(master_, bytes.data(), bytes.size());
            require(count > 0);
            screen_.append(bytes.data(), count);
        }
    }
    return true;
}

bool Terminal::keeps_running() {
    // Takes the full 150 ms when the answer is true, and less when the program ends.
    return !eventually([&] { return status_.has_value(); }, std::chrono::milliseconds(150));
}

termios Terminal::mode() const {
    termios now{};
    require(tcgetattr(slave_, &now) == 0);
    return now;
}

} // namespace harness
