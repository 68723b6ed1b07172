// Runs a program on a pseudo-terminal and plays its user.
#pragma once

#include "tests/harness/process.h"

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include <termios.h>

namespace harness {

inline constexpr std::string_view clear_screen = "\033[H\033[2J";

class Terminal {
public:
    explicit Terminal(const Main& main);
    Terminal(const Terminal&) = delete;
    ~Terminal();

    void type(std::string_view keys) const;
    void send(int signal) const;

    // Each of these gives the program some seconds to get there.
    bool shows(std::string_view ending);
    bool waits_for_key();
    bool waits_for_line();
    std::optional<int> status(); // as in Result; none if the program does not end

    // Every byte that the terminal has received so far.
    const std::string& screen() const { return screen_; }

    bool is_as_found() const;
    bool has_unread_input() const;

private:
    bool eventually(const std::function<bool()>& done,
                    std::chrono::milliseconds patience = std::chrono::seconds(10));
    bool keeps_running();
    termios mode() const;

    int master_ = -1;
    int slave_ = -1;
    termios found_{};
    pid_t child_ = 0;
    std::optional<int> status_;
    std::string screen_;
};

} // namespace harness
