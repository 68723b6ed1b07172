// The screen and the keyboard.
//
// Every wait flushes the output first. When input is not a terminal a wait takes one byte, and at
// the end of input it returns at once.
#pragma once

#include <string_view>

namespace io {

// Clears the screen and homes the cursor; writes nothing unless the output is a terminal.
void clrscr();

// Waits for one key, without echo and without Enter.
void getch();

// Takes one character of the line last typed, and waits for a new line if none is left.
void getchar();

struct Input {
    void get() const { getchar(); }
};
inline constexpr Input cin;

namespace detail {

// The one way to standard output. A failed write ends the program with a message and status 1.
void write(std::string_view bytes);
void flush();

} // namespace detail
} // namespace io
