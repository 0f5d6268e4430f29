// What differs between operating systems. The build picks one implementation.

#pragma once

#include <string_view>
#include <system_error>

namespace platform::os {

inline constexpr int writeFailedStatus = 1;
inline constexpr int fatalStatus = 2;

// Readies standard output, and makes Ctrl+C and Ctrl+Break end the process at
// once with `fatalStatus`. Called once, before anything else here.
void prepare();

// Writes all of the UTF-8 `text` to standard output, resuming a write that is
// cut short or interrupted.
[[nodiscard]] std::error_code writeOutput(std::string_view text);

// Whether `error`, from `writeOutput`, only says that there is nobody to write
// to: standard output is missing or not open for writing, or its reader left.
[[nodiscard]] bool meansNoReader(std::error_code error);

// Tries to write `line`, encoded as the system's own messages are, to standard
// error. Allocates nothing.
void writeError(std::string_view line);

}  // namespace platform::os
