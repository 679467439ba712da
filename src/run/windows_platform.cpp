#include "run/windows_platform.h"

#include <direct.h>
#include <windows.h>

#include <algorithm>
#include <cstdlib>

#include "run/paths.h"

namespace boxsmith {

namespace {

// One call of a write or read takes at most this many units.
constexpr std::size_t kChunk = 1 << 20;

std::wstring Wide(std::string_view utf8) {
  if (utf8.empty()) {
    return {};
  }
  const int size = static_cast<int>(utf8.size());
  const int length = ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, wide.data(), length);
  return wide;
}

std::string Utf8(std::wstring_view wide) {
  if (wide.empty()) {
    return {};
  }
  const int size = static_cast<int>(wide.size());
  const int length =
      ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<std::size_t>(length), '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, utf8.data(), length, nullptr, nullptr);
  return utf8;
}

// A name as the file functions take it. Past the old MAX_PATH limit only the
// prefix that lifts it works; expanded names are absolute and hold no "." or
// ".." components, which that prefix would not resolve.
std::wstring SystemName(const std::string& name) {
  const std::wstring wide = Wide(name);
  if (wide.size() < MAX_PATH) {
    return wide;
  }
  if (wide.size() >= 3 && wide[1] == L':' && wide[2] == L'\\') {
    return L"\\\\?\\" + wide;
  }
  if (wide.starts_with(L"\\\\") && !wide.starts_with(L"\\\\?\\") && !wide.starts_with(L"\\\\.\\")) {
    return L"\\\\?\\UNC\\" + wide.substr(2);
  }
  return wide;
}

// Writes all bytes, going on after short writes; false on any failure.
bool WriteAll(HANDLE handle, std::string_view bytes) {
  while (!bytes.empty()) {
    DWORD written = 0;
    const auto chunk = static_cast<DWORD>(std::min(bytes.size(), kChunk));
    if (!::WriteFile(handle, bytes.data(), chunk, &written, nullptr) || written == 0) {
      return false;
    }
    bytes.remove_prefix(written);
  }
  return true;
}

// A console shows characters, not bytes: names outside ASCII stay readable.
bool WriteAllToConsole(HANDLE handle, std::string_view utf8) {
  const std::wstring wide = Wide(utf8);
  std::wstring_view rest = wide;
  while (!rest.empty()) {
    DWORD written = 0;
    const auto chunk = static_cast<DWORD>(std::min(rest.size(), kChunk));
    if (!::WriteConsoleW(handle, rest.data(), chunk, &written, nullptr) || written == 0) {
      return false;
    }
    rest.remove_prefix(written);
  }
  return true;
}

// Blanks the visible window of the console and puts the cursor at its top
// left corner; what scrolled out of the window is kept.
bool ClearConsoleWindow(HANDLE handle) {
  CONSOLE_SCREEN_BUFFER_INFO info;
  if (!::GetConsoleScreenBufferInfo(handle, &info)) {
    return false;
  }
  const SMALL_RECT window = info.srWindow;
  const auto width = static_cast<DWORD>(window.Right - window.Left + 1);
  for (SHORT row = window.Top; row <= window.Bottom; ++row) {
    const COORD start{window.Left, row};
    DWORD done = 0;
    if (!::FillConsoleOutputCharacterW(handle, L' ', width, start, &done) ||
        !::FillConsoleOutputAttribute(handle, info.wAttributes, width, start, &done)) {
      return false;
    }
  }
  return ::SetConsoleCursorPosition(handle, COORD{window.Left, window.Top}) != 0;
}

class WindowsInputFile final : public InputFile {
 public:
  explicit WindowsInputFile(HANDLE handle) : handle_(handle) {}
  ~WindowsInputFile() override {
    if (handle_ != INVALID_HANDLE_VALUE) {
      ::CloseHandle(handle_);
    }
  }

  bool Close() override {
    const HANDLE handle = handle_;
    handle_ = INVALID_HANDLE_VALUE;
    return ::CloseHandle(handle) != 0;
  }

  HANDLE handle() const { return handle_; }

 protected:
  long ReadBlock(char* buffer, std::size_t size) override {
    DWORD got = 0;
    if (!::ReadFile(handle_, buffer, static_cast<DWORD>(size), &got, nullptr)) {
      return -1;
    }
    return static_cast<long>(got);
  }

 private:
  HANDLE handle_;
};

class WindowsOutputFile final : public OutputFile {
 public:
  explicit WindowsOutputFile(HANDLE handle) : handle_(handle) {}
  ~WindowsOutputFile() override {
    if (handle_ != INVALID_HANDLE_VALUE) {
      ::CloseHandle(handle_);
    }
  }
  bool Write(std::string_view bytes) override { return WriteAll(handle_, bytes); }
  bool Close() override {
    const HANDLE handle = handle_;
    handle_ = INVALID_HANDLE_VALUE;
    return ::CloseHandle(handle) != 0;
  }

 private:
  HANDLE handle_;
};

// Standard output taking an output's bytes as they are, whether it is a
// console, a pipe or a file; it stays open for the console.
class WindowsStandardOutput final : public OutputFile {
 public:
  explicit WindowsStandardOutput(HANDLE handle) : handle_(handle) {}
  bool Write(std::string_view bytes) override { return WriteAll(handle_, bytes); }
  bool Close() override { return true; }

 private:
  HANDLE handle_;
};

// The current directory of a drive (1 for A:, 0 for the current one) as the
// system holds it, or empty when it has none.
std::string CurrentDirectoryOf(int drive) {
  wchar_t* directory = ::_wgetdcwd(drive, nullptr, 0);
  if (directory == nullptr) {
    return {};
  }
  std::string result = Utf8(directory);
  std::free(directory);
  return result;
}

// "\WORK" for a drive standing in D:\WORK; the root for a drive that is not there.
std::string DirectoryOnDrive(char drive) {
  const std::string directory = CurrentDirectoryOf(drive - 'A' + 1);
  if (directory.size() >= 2 && directory[1] == ':') {
    return directory.substr(2);
  }
  return "\\";
}

DriveContext CurrentDriveContext() {
  DriveContext context;
  context.cutToDosLimits = false;
  context.windowsNames = true;
  context.driveDirectory = DirectoryOnDrive;
  const int drive = ::_getdrive();
  if (drive > 0) {
    context.currentDrive = static_cast<char>('A' + drive - 1);
  } else {
    context.currentShareDirectory = CurrentDirectoryOf(0);
  }
  return context;
}

bool FileIdentity(HANDLE handle, BY_HANDLE_FILE_INFORMATION& info) {
  return ::GetFileInformationByHandle(handle, &info) != 0;
}

}  // namespace

std::vector<std::string> ParametersFromWide(int argc, wchar_t** argv) {
  std::vector<std::string> parameters;
  for (int i = 1; i < argc; ++i) {
    parameters.push_back(Utf8(argv[i]));
  }
  return parameters;
}

WindowsPlatform::WindowsPlatform() : standardOutput_(::GetStdHandle(STD_OUTPUT_HANDLE)) {
  DWORD mode = 0;
  outputIsConsole_ = ::GetConsoleMode(standardOutput_, &mode) != 0;
}

bool WindowsPlatform::ClearScreen() {
  if (!outputIsConsole_) {
    return true;
  }
  // What is already held must not land in the cleared window's past.
  return FlushConsole() && ClearConsoleWindow(standardOutput_);
}

bool WindowsPlatform::WriteConsoleLine(std::string_view text) {
  console_ += text;
  console_ += "\r\n";
  return true;
}

bool WindowsPlatform::FlushConsole() {
  if (!consoleFailed_ && !console_.empty()) {
    const bool written = outputIsConsole_ ? WriteAllToConsole(standardOutput_, console_)
                                          : WriteAll(standardOutput_, console_);
    consoleFailed_ = !written;
  }
  console_.clear();
  return !consoleFailed_;
}

WindowsPlatform::~WindowsPlatform() {
  if (colorsTurnedOn_) {
    ::SetConsoleMode(standardOutput_, consoleMode_);
  }
}

// A console shows colour codes once it is told to; one that cannot be told
// (before Windows 10) counts as no terminal, so that it gets plain text.
bool WindowsPlatform::IsConsoleTerminal() {
  if (!outputIsConsole_) {
    return false;
  }
  DWORD mode = 0;
  if (!::GetConsoleMode(standardOutput_, &mode)) {
    return false;
  }
  if ((mode & ENABLE_VIRTUAL_TERMINAL_PROCESSING) != 0) {
    return true;
  }
  if (!::SetConsoleMode(standardOutput_, mode | ENABLE_VIRTUAL_TERMINAL_PROCESSING)) {
    return false;
  }
  consoleMode_ = mode;
  colorsTurnedOn_ = true;
  return true;
}

bool WindowsPlatform::WriteErrorLine(std::string_view text) {
  const HANDLE error = ::GetStdHandle(STD_ERROR_HANDLE);
  DWORD mode = 0;
  std::string line(text);
  line += "\r\n";
  return ::GetConsoleMode(error, &mode) != 0 ? WriteAllToConsole(error, line)
                                             : WriteAll(error, line);
}

std::string WindowsPlatform::ChangeExtension(std::string& path, std::string_view newExt) {
  return ChangeExtensionDrive(path, newExt, CurrentDriveContext());
}

std::unique_ptr<InputFile> WindowsPlatform::OpenInput(const std::string& name) {
  // A directory cannot be opened this way, so it fails like a missing file.
  const HANDLE handle =
      ::CreateFileW(SystemName(name).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    return nullptr;
  }
  return std::make_unique<WindowsInputFile>(handle);
}

bool WindowsPlatform::IsSameFile(InputFile& input, const std::string& name) {
  const HANDLE other = ::CreateFileW(SystemName(name).c_str(), 0,
                                     FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                     nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (other == INVALID_HANDLE_VALUE) {
    return false;
  }
  BY_HANDLE_FILE_INFORMATION design{};
  BY_HANDLE_FILE_INFORMATION output{};
  const bool known = FileIdentity(static_cast<WindowsInputFile&>(input).handle(), design) &&
                     FileIdentity(other, output);
  ::CloseHandle(other);
  return known && design.dwVolumeSerialNumber == output.dwVolumeSerialNumber &&
         design.nFileIndexHigh == output.nFileIndexHigh &&
         design.nFileIndexLow == output.nFileIndexLow;
}

std::unique_ptr<OutputFile> WindowsPlatform::OpenOutput(const std::string& name) {
  const HANDLE handle = ::CreateFileW(SystemName(name).c_str(), GENERIC_WRITE, FILE_SHARE_READ,
                                      nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    return nullptr;
  }
  return std::make_unique<WindowsOutputFile>(handle);
}

std::unique_ptr<OutputFile> WindowsPlatform::OpenStandardOutput() {
  FlushConsole();
  return std::make_unique<WindowsStandardOutput>(static_cast<HANDLE>(standardOutput_));
}

}  // namespace boxsmith
