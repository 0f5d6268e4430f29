// Strings and printing, ready by the time `main` is entered.
//
// Nothing here returns an error. Running out of memory, or making a string of
// more than 2,147,483,647 bytes, ends the process with status 2 and one line on
// standard error. Ctrl+C and Ctrl+Break end it with status 2 and no message.

#pragma once

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

// Immutable bytes, NUL being one like any other. Copies share their storage.
class String {
 public:
  // Copies `bytes`.
  explicit String(std::string_view bytes) : String(bytes, {}) {}

  // No moves: one would leave behind a length without its bytes.
  String(const String&) = default;
  String& operator=(const String&) = default;

  // Valid for as long as any string shares these bytes.
  [[nodiscard]] std::string_view view() const { return {bytes_.get(), size_}; }

  // Allocates once and writes each byte once.
  friend String operator+(const String& head, const String& tail) {
    return {head.view(), tail.view()};
  }

 private:
  String(std::string_view head, std::string_view tail);

  std::size_t size_;
  std::shared_ptr<const char[]> bytes_;
};

// Returns `format` with each "%s" replaced by the bytes of the next argument,
// while there is one. Nothing else is special, in `format` or in an argument.
[[nodiscard]] std::string substitute(std::string_view format,
                                     std::initializer_list<String> arguments);

// Hands `substitute(format, arguments)` to standard output in one write. With
// nobody to write to, the text is dropped. Any other failure ends the process
// with status 1 and the system's reason on standard error.
void print(std::string_view format, std::initializer_list<String> arguments);

}  // namespace platform
