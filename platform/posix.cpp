#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstddef>
#include <cstdlib>

#include "platform/os.hpp"

namespace platform::os {
namespace {

void onInterrupt(int /*signal*/) { std::_Exit(fatalStatus); }

std::error_code writeAll(int descriptor, std::string_view text) {
  while (!text.empty()) {
    const ssize_t written = write(descriptor, text.data(), text.size());
    // Retrying a write that takes nothing might never end.
    if (written == 0) return {EIO, std::system_category()};
    if (written > 0) {
      text.remove_prefix(static_cast<std::size_t>(written));
    } else if (errno != EINTR) {
      return {errno, std::system_category()};
    }
  }
  return {};
}

}  // namespace

void prepare() {
  std::signal(SIGINT, onInterrupt);
  std::signal(SIGQUIT, onInterrupt);
  // These two would kill the process before `write` could return its error.
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
}

std::error_code writeOutput(std::string_view text) {
  return writeAll(STDOUT_FILENO, text);
}

bool meansNoReader(std::error_code error) {
  return error.value() == EBADF || error.value() == EPIPE;
}

void writeError(std::string_view line) { writeAll(STDERR_FILENO, line); }

}  // namespace platform::os
