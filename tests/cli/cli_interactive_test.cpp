// sorane-cli driven line by line, as a person at a terminal or a script
// over pipes drives it: each answer must come before the next name is
// written, not at the end of the input.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

namespace {

const std::string kCli = SORANE_CLI;

// Reads from `fd` until a line end arrives, waiting at most `timeout_ms`
// for each piece; whatever came by then.
std::string ReadLine(int fd, int timeout_ms = 10000) {
  std::string line;
  while (line.find('\n') == std::string::npos) {
    pollfd waiting{fd, POLLIN, 0};
    if (::poll(&waiting, 1, timeout_ms) <= 0) break;
    char buffer[256];
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got <= 0) break;
    line.append(buffer, static_cast<std::size_t>(got));
  }
  return line;
}

// sorane-cli with its standard input on a pipe we write to and its standard
// output on `output` (the far end of a pipe, or a terminal's).
class Conversation {
 public:
  Conversation(int output, const char* option) {
    int input[2];
    EXPECT_EQ(::pipe2(input, O_CLOEXEC), 0);
    child_ = ::fork();
    if (child_ == 0) {
      ::dup2(input[0], STDIN_FILENO);
      ::dup2(output, STDOUT_FILENO);
      if (option) {
        ::execl(kCli.c_str(), kCli.c_str(), option, static_cast<char*>(nullptr));
      } else {
        ::execl(kCli.c_str(), kCli.c_str(), static_cast<char*>(nullptr));
      }
      ::_exit(127);
    }
    ::close(input[0]);
    to_child_ = input[1];
  }

  void Say(const std::string& line) {
    ASSERT_EQ(::write(to_child_, line.data(), line.size()), static_cast<ssize_t>(line.size()));
  }

  int End() {
    ::close(to_child_);
    int status = 0;
    ::waitpid(child_, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

 private:
  pid_t child_ = -1;
  int to_child_ = -1;
};

TEST(CliInteractive, LineBufferedAnswersEachLineOverPipes) {
  int output[2];
  ASSERT_EQ(::pipe2(output, O_CLOEXEC), 0);
  Conversation cli(output[1], "--line-buffered");
  ::close(output[1]);
  cli.Say("やまだ\n");
  EXPECT_EQ(ReadLine(output[0]), "야마다\n");
  cli.Say("すずき\n");
  EXPECT_EQ(ReadLine(output[0]), "스즈키\n");
  EXPECT_EQ(cli.End(), 0);
  ::close(output[0]);
}

TEST(CliInteractive, ATerminalGetsEachLineAsItIsConverted) {
  int terminal = -1;
  int far_end = -1;
  ASSERT_EQ(::openpty(&terminal, &far_end, nullptr, nullptr, nullptr), 0);
  termios settings{};
  ::tcgetattr(far_end, &settings);
  settings.c_oflag &= ~static_cast<tcflag_t>(ONLCR);  // lines end as written
  ::tcsetattr(far_end, TCSANOW, &settings);
  Conversation cli(far_end, nullptr);
  ::close(far_end);
  cli.Say("やまだ\n");
  EXPECT_EQ(ReadLine(terminal), "야마다\n");
  EXPECT_EQ(cli.End(), 0);
  ::close(terminal);
}

}  // namespace
