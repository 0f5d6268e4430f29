#include <windows.h>

#include <array>
#include <cstdlib>
#include <span>
#include <string>

#include "platform/os.hpp"

namespace platform::os {
namespace {

HANDLE output = nullptr;
bool outputIsConsole = false;

BOOL WINAPI onControlEvent(DWORD event) {
  if (event == CTRL_C_EVENT || event == CTRL_BREAK_EVENT) {
    std::_Exit(fatalStatus);
  }
  return FALSE;
}

bool isConsole(HANDLE handle) {
  DWORD mode = 0;
  return GetConsoleMode(handle, &mode) != FALSE;
}

// Returns `text` as UTF-16, held in `buffer`. One unit a byte is always enough.
std::wstring_view widen(UINT codePage, std::string_view text,
                        std::span<wchar_t> buffer) {
  const int size = MultiByteToWideChar(
      codePage, 0, text.data(), static_cast<int>(text.size()), buffer.data(),
      static_cast<int>(buffer.size()));
  return {buffer.data(), static_cast<std::size_t>(size)};
}

// `write` is WriteFile for bytes, WriteConsoleW for UTF-16.
std::error_code writeAll(auto write, HANDLE handle, auto text) {
  while (!text.empty()) {
    const auto size = static_cast<DWORD>(text.size());
    DWORD written = 0;
    if (!write(handle, text.data(), size, &written, nullptr)) {
      return {static_cast<int>(GetLastError()), std::system_category()};
    }
    // A full non-blocking pipe takes nothing and calls that success.
    if (written == 0) return {ERROR_WRITE_FAULT, std::system_category()};
    text.remove_prefix(written);
  }
  return {};
}

}  // namespace

void prepare() {
  SetConsoleCtrlHandler(onControlEvent, TRUE);
  output = GetStdHandle(STD_OUTPUT_HANDLE);
  outputIsConsole = isConsole(output);
}

std::error_code writeOutput(std::string_view text) {
  if (!outputIsConsole) return writeAll(WriteFile, output, text);
  // A console would read bytes in its own code page, seldom UTF-8.
  std::wstring buffer(text.size(), L'\0');
  return writeAll(WriteConsoleW, output, widen(CP_UTF8, text, buffer));
}

bool meansNoReader(std::error_code error) {
  switch (error.value()) {
    case ERROR_INVALID_HANDLE:
    case ERROR_ACCESS_DENIED:  // The handle is read-only.
    case ERROR_BROKEN_PIPE:
    case ERROR_NO_DATA:  // The pipe is being closed.
    case ERROR_PIPE_NOT_CONNECTED:
      return true;
    default:
      return false;
  }
}

void writeError(std::string_view line) {
  HANDLE handle = GetStdHandle(STD_ERROR_HANDLE);
  // The system's messages come in the ANSI code page, seldom the console's.
  std::array<wchar_t, 512> buffer{};
  if (isConsole(handle) && line.size() <= buffer.size()) {
    writeAll(WriteConsoleW, handle, widen(CP_ACP, line, buffer));
  } else {
    writeAll(WriteFile, handle, line);
  }
}

}  // namespace platform::os
