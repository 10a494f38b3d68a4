/*
 * Runs a program as a child process and collects its output. Three pipes stand in for the child's
 * standard input, output and error. The parent polls in one loop, writing input and reading both
 * outputs until both reach end of file. Then it waits for the child and records its exit status.
 */
#include "run_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

namespace sorane::testing {
namespace {

// O_CLOEXEC keeps these ends from leaking into the executed program. The copies made by dup2 onto
// 0, 1 and 2 do not carry the flag, so those three survive exec.
struct Pipe {
  int read = -1;
  int write = -1;
  Pipe() {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
    read = fds[0];
    write = fds[1];
  }
};

}  // namespace

// The argv pointers refer to the caller's strings, which outlive the exec. execv takes non-const
// char*, hence the const_cast.
ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& args,
                         const std::string& input) {
  Pipe in, out, err;
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);

  const pid_t pid = ::fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  // In the child, the pipe ends replace standard input, output and error. If execv returns, the
  // child exits with 127, which the caller sees as exit_code.
  if (pid == 0) {
    ::dup2(in.read, 0);
    ::dup2(out.write, 1);
    ::dup2(err.write, 2);
    ::execv(program.c_str(), argv.data());
    ::_exit(127);
  }
  ::close(in.read);
  ::close(out.write);
  ::close(err.write);
  ::signal(SIGPIPE, SIG_IGN);

  // Feed stdin and drain both outputs together, so neither side can block
  // the other on a full pipe.
  ProcessResult result;
  std::size_t written = 0;
  // Empty input closes stdin at once, so the child sees end of file instead of waiting forever.
  if (input.empty()) ::close(in.write), in.write = -1;
  // A negative fd is ignored by poll, so a closed stdin simply drops out of the set.
  pollfd fds[3] = {{out.read, POLLIN, 0}, {err.read, POLLIN, 0}, {in.write, POLLOUT, 0}};
  int open_outputs = 2;
  while (open_outputs > 0) {
    // Refreshed each pass because stdin may have been closed during the previous one.
    fds[2].fd = in.write;
    // EINTR just retries; any other poll error abandons the loop.
    if (::poll(fds, 3, -1) < 0 && errno != EINTR) break;
    for (int i = 0; i < 2; ++i) {
      // POLLHUP can arrive with data still buffered. Reading continues until read returns 0 or an
      // error, and only then is the output closed.
      if (fds[i].fd >= 0 && (fds[i].revents & (POLLIN | POLLHUP))) {
        char buffer[65536];
        const ssize_t got = ::read(fds[i].fd, buffer, sizeof buffer);
        if (got > 0) {
          (i == 0 ? result.out : result.err).append(buffer, static_cast<std::size_t>(got));
        } else {
          ::close(fds[i].fd);
          fds[i].fd = -1;
          --open_outputs;
        }
      }
    }
    // POLLERR or POLLHUP means the child closed its input. With SIGPIPE ignored, the write fails
    // instead of killing the test, and the failure closes stdin.
    if (in.write >= 0 && (fds[2].revents & (POLLOUT | POLLERR | POLLHUP))) {
      const ssize_t put = ::write(in.write, input.data() + written, input.size() - written);
      if (put > 0) written += static_cast<std::size_t>(put);
      if (put < 0 || written == input.size()) {
        ::close(in.write);
        in.write = -1;
      }
    }
  }
  // The outputs can close before all input was written, for example when the child exits early;
  // the write end is closed here.
  if (in.write >= 0) ::close(in.write);
  int status = 0;
  ::waitpid(pid, &status, 0);
  // A child killed by a signal has no exit status, so -1 is recorded.
  result.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

}  // namespace sorane::testing
