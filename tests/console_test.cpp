/*
 * Checks how the console functions wait for input, what they consume and how they leave the
 * terminal. The small programs two_keys and two_lines each print a prompt, wait, and do so again.
 * Terminal runs them on a pseudo-terminal, where a test waits for the program to be ready before
 * it types. harness::run gives them plain files instead, where the bytes taken can be counted. The
 * last test makes standard output unwritable.
 */
#include "platform/platform.h"
#include "tests/harness/compare.h"
#include "tests/harness/terminal.h"

#include <gtest/gtest.h>

#include <csignal>

#include <fcntl.h>
#include <unistd.h>

namespace {

using harness::Terminal;

int two_keys() {
    io::clrscr();
    io::printf("one\n>");
    io::getch();
    io::printf("two>");
    io::getch();
    return 0;
}

int two_lines() {
    io::cout << "one>";
    io::getchar();
    io::cout << "two>";
    io::cin.get();
    return 0;
}

TEST(Console, EachKeyEndsOneWaitUnseen) {
    // A letter, Enter, Escape, two forms of an arrow, Ctrl-arrow, two of F-keys, Alt-x, я, €.
    for (const char* key : {"x", "\r", "\033", "\033[A", "\033OA", "\033[1;5C", "\033[15~",
                            "\033[[A", "\033x", "\xD1\x8F", "\xE2\x82\xAC"}) {
        SCOPED_TRACE(testing::PrintToString(key));
        Terminal terminal(two_keys);
        for (const char* prompt : {"\n>", "two>"}) {
            ASSERT_TRUE(terminal.shows(prompt));
            // A key typed before the program has switched echo off would be echoed and spoil the
            // comparison of the screen below.
            ASSERT_TRUE(terminal.waits_for_key());
            terminal.type(key);
        }
        EXPECT_EQ(terminal.status(), 0);
        // The terminal turns the newline into \r\n. The keys must not show up here.
        EXPECT_EQ(terminal.screen(), std::string(harness::clear_screen) + "one\r\n>two>");
        EXPECT_TRUE(terminal.is_as_found());
        EXPECT_FALSE(terminal.has_unread_input());
    }
}

TEST(Console, KeysTypedTogetherStayTwoKeys) {
    Terminal terminal(two_keys);
    ASSERT_TRUE(terminal.waits_for_key());
    // An arrow and a letter in one write must answer both waits. If they were taken for one key,
    // the program would stay in its second wait and status() would be empty.
    terminal.type("\033[Ax");
    EXPECT_EQ(terminal.status(), 0);
}

TEST(Console, ASignalDuringTheWaitRestoresTheTerminalAndKills) {
    for (const int signal : {SIGINT, SIGTERM}) {
        Terminal terminal(two_keys);
        ASSERT_TRUE(terminal.waits_for_key());
        // Ctrl-C goes in as a byte, so the terminal itself must still turn it into SIGINT during
        // the wait.
        if (signal == SIGINT)
            terminal.type("\003");
        else
            terminal.send(signal);
        // Negative means killed by the signal, not an exit with some status of the program's own.
        EXPECT_EQ(terminal.status(), -signal);
        EXPECT_TRUE(terminal.is_as_found());
    }
}

TEST(Console, ALineWaitNeedsEnter) {
    Terminal terminal(two_lines);
    for (const char* prompt : {"one>", "two>"}) {
        ASSERT_TRUE(terminal.shows(prompt));
        ASSERT_TRUE(terminal.waits_for_line());
        terminal.type("\r");
    }
    EXPECT_EQ(terminal.status(), 0);
}

TEST(Console, ALongerLineAnswersTheNextWaitAndDoesNotReachTheShell) {
    Terminal terminal(two_lines);
    ASSERT_TRUE(terminal.shows("one>"));
    terminal.type("abc");
    // Three characters without Enter must not end the wait. After Enter the two waits take a and
    // b, and the rest of the line must be gone when the program ends.
    ASSERT_TRUE(terminal.waits_for_line());
    terminal.type("\r");
    EXPECT_EQ(terminal.status(), 0);
    EXPECT_FALSE(terminal.has_unread_input());
}

TEST(Console, WithoutATerminalAWaitTakesOneByteAndNothingIsCleared) {
    const struct {
        // Each wait takes one byte, so an arrow's three bytes are not kept together and two waits
        // read 2. At the end of the input a wait returns at once, and the program still ends with
        // 0. Reading ahead would show as a larger bytes_read.
        harness::Main main;
        const char* input;
        long bytes_read;
        const char* output;
    } cases[] = {
        {two_keys, "\033[A", 2, "one\n>two>"},
        {two_keys, "", 0, "one\n>two>"},
        {two_lines, "abc\n", 2, "one>two>"},
        {two_lines, "a", 1, "one>two>"},
    };
    for (const auto& c : cases) {
        const harness::Result result = harness::run(c.main, c.input);
        EXPECT_EQ(result.status, 0);
        EXPECT_EQ(result.bytes_read, c.bytes_read);
        EXPECT_EQ(result.output, c.output);
    }
}

TEST(Console, AFailedWriteGivesOneLineAndStatus1) {
    const std::function<void()> failures[] = {
        [] { io::printf("lost at exit"); },
        [] { two_keys(); },
        [] { io::printf("%100000s", "lost when the buffer fills"); },
    };
    for (const auto& print : failures) {
        const harness::Result result = harness::run([&] {
            // A descriptor opened only for reading makes each write to standard output fail.
            dup2(open("/dev/null", O_RDONLY), STDOUT_FILENO);
            print();
            // The function itself reports success, so status 1 has to come from the failed output.
            return 0;
        });
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(harness::lines(result.errors).size(), 1U) << result.errors;
    }
}

} // namespace
