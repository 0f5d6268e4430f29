/*
 * Gives strings their shared storage and sends formatted text to standard output. `print` builds
 * its text with `substitute` and leaves the writing to `os`. Fatal failures end in `stop`, and the
 * start-up hook runs before `main` to ready the output and the out-of-memory handler.
 */
#include "platform/platform.hpp"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <new>
#include <system_error>
#include <utility>

#include "platform/os.hpp"

namespace platform {
namespace {

constexpr std::size_t maxStringSize = std::numeric_limits<std::int32_t>::max();

// `_Exit` runs no destructors or exit handlers, so no cleanup can allocate or fail here.
[[noreturn]] void stop(int status, std::string_view line) {
  os::writeError(line);
  std::_Exit(status);
}

[[noreturn]] void outOfMemory() {
  stop(os::fatalStatus, "appenders: out of memory\n");
}

[[gnu::constructor]] void startUp() {
  os::prepare();
  // Left to itself `new` would throw, and throwing needs memory too.
  std::set_new_handler(outOfMemory);
}

std::shared_ptr<char[]> allocate(std::size_t size) {
  if (size > maxStringSize) {
    stop(os::fatalStatus, "appenders: string too long\n");
  }
  try {
    return std::make_shared_for_overwrite<char[]>(size);
  } catch (const std::bad_alloc&) {
    // A 32-bit allocator refuses the largest sizes without ever calling `new`.
    outOfMemory();
  }
}

// A Windows message may hold line breaks, and in some languages ends with one.
std::string oneLine(std::string message) {
  std::erase(message, '\r');
  std::ranges::replace(message, '\n', ' ');
  // For a message of spaces alone the search gives npos, and npos + 1 wraps to 0, so everything is
  // erased.
  message.erase(message.find_last_not_of(' ') + 1);
  return message;
}

}  // namespace

// Two strings at the limit add up to 4,294,967,294, which a 32-bit size still holds, so the sum
// cannot wrap before `allocate` checks it.
String::String(std::string_view head, std::string_view tail)
    : size_(head.size() + tail.size()) {
  auto bytes = allocate(size_);
  std::ranges::copy(head, bytes.get());
  std::ranges::copy(tail, bytes.get() + head.size());
  bytes_ = std::move(bytes);
}

std::string substitute(std::string_view format,
                       std::initializer_list<String> arguments) {
  constexpr std::string_view placeholder = "%s";
  std::string text;
  for (const String& argument : arguments) {
    const std::size_t at = format.find(placeholder);
    if (at == std::string_view::npos) break;
    text.append(format.substr(0, at)).append(argument.view());
    // For "%s." with arguments a and b, this leaves ".", where the next search finds nothing and b
    // is dropped.
    format.remove_prefix(at + placeholder.size());
  }
  text.append(format);
  return text;
}

void print(std::string_view format, std::initializer_list<String> arguments) {
  const std::error_code error = os::writeOutput(substitute(format, arguments));
  if (error && !os::meansNoReader(error)) {
    stop(os::writeFailedStatus, "appenders: cannot write to standard output: " +
                                    oneLine(error.message()) + '\n');
  }
}

}  // namespace platform
