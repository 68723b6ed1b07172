#include "platform/console.h"

#include <array>
#include <bit>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace io {
namespace {

[[noreturn]] void fail_to_write() {
    std::fprintf(stderr, "cannot write the output: %s\n", std::strerror(errno));
    std::_Exit(1);
}

// Gives stdout a buffer that is not on the heap, and checks the last flush, whose failure the run
// time would pass over.
class Output {
public:
    Output() {
        const int mode = isatty(STDOUT_FILENO) ? _IOLBF : _IOFBF;
        std::setvbuf(stdout, buffer_.data(), mode, buffer_.size());
    }
    ~Output() { detail::flush(); }

private:
    static inline std::array<char, BUFSIZ> buffer_;
} output;

// While one exists, the terminal hands over keys as they are pressed and does not echo them.
class KeyMode {
public:
    KeyMode() {
        tcgetattr(STDIN_FILENO, &found_);

        struct sigaction action {};
        action.sa_handler = restore_and_raise;
        action.sa_flags = SA_RESETHAND | SA_NODEFER;
        for (std::size_t i = 0; i < signals.size(); ++i) {
            sigaction(signals[i], nullptr, &actions_[i]);
            if (actions_[i].sa_handler != SIG_IGN)
                sigaction(signals[i], &action, nullptr);
        }

        termios mode = found_;
        mode.c_lflag &= ~(ICANON | ECHO);
        mode.c_cc[VMIN] = 1;
        mode.c_cc[VTIME] = 0;
        tcsetattr(STDIN_FILENO, TCSANOW, &mode);
    }

    ~KeyMode() {
        restore();
        for (std::size_t i = 0; i < signals.size(); ++i)
            sigaction(signals[i], &actions_[i], nullptr);
    }

private:
    static void restore() { tcsetattr(STDIN_FILENO, TCSANOW, &found_); }

    static void restore_and_raise(int signal) {
        restore();
        std::raise(signal);
    }

    static constexpr std::array signals{SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGTSTP};
    static inline termios found_;
    std::array<struct sigaction, signals.size()> actions_{};
};

// The next byte of a key, or 0 if none follows closely enough to belong to it.
unsigned char next_byte() {
    constexpr int patience_ms = 50;
    pollfd input{STDIN_FILENO, POLLIN, 0};
    unsigned char byte = 0;
    return poll(&input, 1, patience_ms) > 0 && read(STDIN_FILENO, &byte, 1) == 1 ? byte : 0;
}

// Takes the rest of an escape sequence or a UTF-8 character, which would otherwise answer the
// next wait or reach the shell.
void finish_key(unsigned char first) {
    if (first != '\033') {
        for (int i = 1; i < std::countl_one(first); ++i)
            next_byte();
        return;
    }
    unsigned char byte = next_byte();
    if (byte == '[' || byte == 'O') {
        do
            byte = next_byte();
        while ((byte >= '0' && byte < '@') || byte == '[');
    } else {
        finish_key(byte); // Alt with another key
    }
}

// False if the program was suspended before a key came.
bool take_key() {
    const KeyMode mode;
    unsigned char first = 0;
    if (read(STDIN_FILENO, &first, 1) < 0)
        return errno != EINTR;
    finish_key(first);
    return true;
}

} // namespace

void detail::write(std::string_view bytes) {
    for (const char byte : bytes)
        if (putc_unlocked(byte, stdout) == EOF)
            fail_to_write();
}

void detail::flush() {
    if (std::fflush(stdout) == EOF)
        fail_to_write();
}

void clrscr() {
    if (isatty(STDOUT_FILENO))
        detail::write("\033[H\033[2J");
}

void getch() {
    if (!isatty(STDIN_FILENO))
        return getchar();
    detail::flush();
    while (!take_key()) {
    }
}

void getchar() {
    // No program looks at the character, so it is enough to count what is left of the line.
    static ssize_t unread = 0;
    detail::flush();
    if (unread <= 0) {
        std::array<char, 4096> line;
        unread = read(STDIN_FILENO, line.data(), isatty(STDIN_FILENO) ? line.size() : 1);
    }
    --unread;
}

} // namespace io
