#include "run/windows_platform.h"

#include <direct.h>
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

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

// Keeps the reason of a failure for the message that tells of it.
bool Noted(bool ok, unsigned long& failure) {
  if (!ok) {
    failure = ::GetLastError();
  }
  return ok;
}

class WindowsInputFile final : public InputFile {
 public:
  WindowsInputFile(HANDLE handle, unsigned long& failure) : handle_(handle), failure_(failure) {}
  ~WindowsInputFile() override {
    if (handle_ != INVALID_HANDLE_VALUE) {
      ::CloseHandle(handle_);
    }
  }

  bool Close() override {
    const HANDLE handle = handle_;
    handle_ = INVALID_HANDLE_VALUE;
    return Noted(::CloseHandle(handle) != 0, failure_);
  }

  HANDLE handle() const { return handle_; }

 protected:
  long ReadBlock(char* buffer, std::size_t size) override {
    DWORD got = 0;
    if (!Noted(::ReadFile(handle_, buffer, static_cast<DWORD>(size), &got, nullptr) != 0,
               failure_)) {
      return -1;
    }
    return static_cast<long>(got);
  }

 private:
  HANDLE handle_;
  unsigned long& failure_;
};

class WindowsOutputFile : public OutputFile {
 public:
  WindowsOutputFile(HANDLE handle, unsigned long& failure) : failure_(failure), handle_(handle) {}
  ~WindowsOutputFile() override {
    if (handle_ != INVALID_HANDLE_VALUE) {
      ::CloseHandle(handle_);
    }
  }
  bool Write(std::string_view bytes) override { return Noted(WriteAll(handle_, bytes), failure_); }
  bool Close() override {
    const HANDLE handle = handle_;
    handle_ = INVALID_HANDLE_VALUE;
    return Noted(::CloseHandle(handle) != 0, failure_);
  }

 protected:
  unsigned long& failure_;

 private:
  HANDLE handle_;
};

// A new file beside the target, moved over it once it is whole and closed;
// deleted when the run ends before that.
class WindowsReplacement final : public WindowsOutputFile {
 public:
  WindowsReplacement(HANDLE handle, std::wstring temporary, std::wstring target,
                     unsigned long& failure)
      : WindowsOutputFile(handle, failure),
        temporary_(std::move(temporary)),
        target_(std::move(target)) {}
  ~WindowsReplacement() override {
    if (!temporary_.empty()) {
      WindowsOutputFile::Close();
      ::DeleteFileW(temporary_.c_str());
    }
  }
  bool Close() override {
    if (!WindowsOutputFile::Close() ||
        !Noted(::MoveFileExW(temporary_.c_str(), target_.c_str(), MOVEFILE_REPLACE_EXISTING) != 0,
               failure_)) {
      return false;
    }
    temporary_.clear();
    return true;
  }

 private:
  std::wstring temporary_;
  std::wstring target_;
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

// The absolute form of a name as the user gave it, which may be relative
// and, past the old MAX_PATH limit, not open as it is.
std::wstring FullName(const std::string& name) {
  const std::wstring wide = Wide(name);
  const DWORD size = ::GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr);
  std::wstring full(size, L'\0');
  const DWORD length = size > 0 ? ::GetFullPathNameW(wide.c_str(), size, full.data(), nullptr) : 0;
  if (length == 0 || length >= size) {
    return wide;
  }
  full.resize(length);
  return full;
}

// Set by Ctrl-C (or Ctrl-Break) while a watch lives; the handler runs on a
// thread of its own, so the wait is told through an event.
HANDLE interruptEvent = nullptr;

BOOL WINAPI NoteInterrupt(DWORD event) {
  if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT) {
    return FALSE;
  }
  ::SetEvent(interruptEvent);
  return TRUE;
}

// A watch on one file through the directory change notification of its
// directory: an editor that saves by renaming a new file over the design
// changes the directory's names, which the notification reports.
class WindowsFileWatch final : public FileWatch {
 public:
  explicit WindowsFileWatch(const std::string& name) {
    const std::wstring full = FullName(name);
    const std::size_t slash = full.find_last_of(L"\\/");
    if (slash != std::wstring::npos) {
      directory_ = SystemName(Utf8(std::wstring_view(full).substr(0, slash + 1)));
    }
    if (interruptEvent == nullptr) {
      interruptEvent = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
    }
    ::ResetEvent(interruptEvent);
    ::SetConsoleCtrlHandler(NoteInterrupt, TRUE);
    Notify();
  }

  ~WindowsFileWatch() override {
    if (change_ != INVALID_HANDLE_VALUE) {
      ::FindCloseChangeNotification(change_);
    }
    ::SetConsoleCtrlHandler(NoteInterrupt, FALSE);
  }

  bool Notified() const override { return change_ != INVALID_HANDLE_VALUE; }

  WatchWake Wait(std::chrono::milliseconds timeout) override {
    // A directory removed and made again is watched again.
    Notify();
    HANDLE handles[2] = {interruptEvent, change_};
    const DWORD count = change_ != INVALID_HANDLE_VALUE ? 2 : 1;
    const DWORD woken =
        ::WaitForMultipleObjects(count, handles, FALSE, static_cast<DWORD>(timeout.count()));
    if (woken == WAIT_OBJECT_0) {
      return WatchWake::Interrupted;
    }
    if (woken == WAIT_OBJECT_0 + 1) {
      if (!::FindNextChangeNotification(change_)) {
        ::FindCloseChangeNotification(change_);
        change_ = INVALID_HANDLE_VALUE;
      }
      return WatchWake::Changed;
    }
    return WatchWake::TimedOut;
  }

 private:
  void Notify() {
    if (change_ == INVALID_HANDLE_VALUE && !directory_.empty()) {
      change_ = ::FindFirstChangeNotificationW(
          directory_.c_str(), FALSE,
          FILE_NOTIFY_CHANGE_FILE_NAME | FILE_NOTIFY_CHANGE_LAST_WRITE | FILE_NOTIFY_CHANGE_SIZE |
              FILE_NOTIFY_CHANGE_CREATION | FILE_NOTIFY_CHANGE_ATTRIBUTES);
    }
  }

  std::wstring directory_;
  HANDLE change_ = INVALID_HANDLE_VALUE;
};

std::int64_t FileTimeValue(const FILETIME& time) {
  return static_cast<std::int64_t>((static_cast<std::uint64_t>(time.dwHighDateTime) << 32) |
                                   time.dwLowDateTime);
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

bool WindowsPlatform::WriteConsoleUnended(std::string_view text) {
  console_ += text;
  return true;
}

bool WindowsPlatform::FlushConsole() {
  if (!consoleFailed_ && !console_.empty()) {
    const bool written = outputIsConsole_ ? WriteAllToConsole(standardOutput_, console_)
                                          : WriteAll(standardOutput_, console_);
    consoleFailed_ = !Noted(written, failure_);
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

// The expanded name is upper-cased; an editor is shown the name in the
// letter case it was given.
std::string WindowsPlatform::AbsoluteName(const std::string& name) { return Utf8(FullName(name)); }

std::unique_ptr<InputFile> WindowsPlatform::OpenInput(const std::string& name) {
  // A directory cannot be opened this way, so it fails like a missing file.
  const HANDLE handle =
      ::CreateFileW(SystemName(name).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (!Noted(handle != INVALID_HANDLE_VALUE, failure_)) {
    return nullptr;
  }
  return std::make_unique<WindowsInputFile>(handle, failure_);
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
  if (!Noted(handle != INVALID_HANDLE_VALUE, failure_)) {
    return nullptr;
  }
  return std::make_unique<WindowsOutputFile>(handle, failure_);
}

std::unique_ptr<OutputFile> WindowsPlatform::OpenReplacement(const std::string& name) {
  const std::wstring target = SystemName(name);
  const DWORD attributes = ::GetFileAttributesW(target.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    failure_ = ERROR_DIRECTORY;
    return nullptr;
  }
  // A device (NUL, CON) takes the bytes as they come: only a file on a
  // disk can be replaced.
  const HANDLE existing =
      ::CreateFileW(target.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (existing != INVALID_HANDLE_VALUE) {
    const bool disk = ::GetFileType(existing) == FILE_TYPE_DISK;
    ::CloseHandle(existing);
    if (!disk) {
      return OpenOutput(name);
    }
  }
  // Beside the target, so that the move stays on one volume.
  for (unsigned attempt = 0;; ++attempt) {
    const std::wstring temporary = target + L".boxsmith-" +
                                   std::to_wstring(::GetCurrentProcessId()) + L"-" +
                                   std::to_wstring(attempt);
    const HANDLE handle = ::CreateFileW(temporary.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                                        CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle != INVALID_HANDLE_VALUE) {
      return std::make_unique<WindowsReplacement>(handle, temporary, target, failure_);
    }
    if (::GetLastError() != ERROR_FILE_EXISTS || attempt == 100) {
      failure_ = ::GetLastError();
      return nullptr;
    }
  }
}

FileStart WindowsPlatform::ReadFileStart(const std::string& name, std::size_t most) {
  FileStart start;
  const HANDLE handle = ::CreateFileW(SystemName(name).c_str(), GENERIC_READ,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    const DWORD error = ::GetLastError();
    start.exists = error != ERROR_FILE_NOT_FOUND && error != ERROR_PATH_NOT_FOUND;
    return start;
  }
  start.exists = true;
  start.bytes.resize(most);
  DWORD got = 0;
  const bool read =
      ::ReadFile(handle, start.bytes.data(), static_cast<DWORD>(most), &got, nullptr) != 0;
  ::CloseHandle(handle);
  start.bytes.resize(read ? got : 0);
  start.read = read;
  return start;
}

std::string WindowsPlatform::FailureReason() {
  if (failure_ == 0) {
    return {};
  }
  wchar_t* text = nullptr;
  const DWORD length = ::FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, failure_, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  std::string reason = length > 0 ? Utf8(std::wstring_view(text, length)) : std::string();
  ::LocalFree(text);
  // As the other messages stand: one line, no closing period.
  while (!reason.empty() && (reason.back() == '\r' || reason.back() == '\n' ||
                             reason.back() == ' ' || reason.back() == '.')) {
    reason.pop_back();
  }
  return reason.empty() ? "system error " + std::to_string(failure_) : reason;
}

std::unique_ptr<OutputFile> WindowsPlatform::OpenStandardOutput() {
  FlushConsole();
  return std::make_unique<WindowsStandardOutput>(static_cast<HANDLE>(standardOutput_));
}

std::unique_ptr<FileWatch> WindowsPlatform::WatchFile(const std::string& name) {
  return std::make_unique<WindowsFileWatch>(name);
}

FileStamp WindowsPlatform::StampOf(const std::string& name) {
  FileStamp stamp;
  // Opened for no access and shared every way, so that an editor saving
  // meanwhile is not hindered.
  const HANDLE file = ::CreateFileW(SystemName(Utf8(FullName(name))).c_str(), 0,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    return stamp;
  }
  BY_HANDLE_FILE_INFORMATION info{};
  if (FileIdentity(file, info)) {
    stamp.exists = true;
    stamp.identity = (static_cast<std::uint64_t>(info.nFileIndexHigh) << 32 | info.nFileIndexLow) ^
                     (static_cast<std::uint64_t>(info.dwVolumeSerialNumber) * 0x9E3779B97F4A7C15u);
    stamp.size = static_cast<std::uint64_t>(info.nFileSizeHigh) << 32 | info.nFileSizeLow;
    stamp.modified = FileTimeValue(info.ftLastWriteTime);
    stamp.changed = FileTimeValue(info.ftCreationTime);
  }
  ::CloseHandle(file);
  return stamp;
}

std::string WindowsPlatform::TimeOfDay() {
  SYSTEMTIME now{};
  ::GetLocalTime(&now);
  char text[16];
  std::snprintf(text, sizeof text, "%02u:%02u:%02u", now.wHour, now.wMinute, now.wSecond);
  return text;
}

}  // namespace boxsmith
