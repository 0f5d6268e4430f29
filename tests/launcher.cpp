// Usage: launcher read_only|reader_gone EXECUTABLE
// Runs EXECUTABLE with a standard output that nobody reads, and returns its
// status. Under Wine, a handle made by the shell fails with other errors.

#include <windows.h>

#include <string_view>

namespace {

constexpr int cannotLaunchStatus = 125;

HANDLE makeOutput(std::wstring_view situation) {
  if (situation == L"read_only") {
    return CreateFileW(L"out", GENERIC_READ, FILE_SHARE_READ, nullptr,
                       OPEN_EXISTING, 0, nullptr);
  }
  HANDLE reader = nullptr;
  HANDLE writer = nullptr;
  if (situation == L"reader_gone" &&
      CreatePipe(&reader, &writer, nullptr, 0) != FALSE) {
    CloseHandle(reader);
  }
  return writer;
}

}  // namespace

int wmain(int argc, wchar_t* argv[]) {
  if (argc != 3) return cannotLaunchStatus;

  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdOutput = makeOutput(argv[1]);
  startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
  PROCESS_INFORMATION child{};
  if (SetHandleInformation(startup.hStdOutput, HANDLE_FLAG_INHERIT,
                           HANDLE_FLAG_INHERIT) == FALSE ||
      CreateProcessW(argv[2], nullptr, nullptr, nullptr, TRUE, 0, nullptr,
                     nullptr, &startup, &child) == FALSE) {
    return cannotLaunchStatus;
  }

  DWORD status = cannotLaunchStatus;
  WaitForSingleObject(child.hProcess, INFINITE);
  GetExitCodeProcess(child.hProcess, &status);
  return static_cast<int>(status);
}
