// The platform layer on Windows: drive letters, "\" as separator, names that
// ignore letter case, UTF-16 at the system's door and UTF-8 inside.
#pragma once

#include <string>
#include <vector>

#include "run/platform.h"

namespace boxsmith {

// The parameters from the arguments the system passes (argv[0] left out).
std::vector<std::string> ParametersFromWide(int argc, wchar_t** argv);

class WindowsPlatform final : public Platform {
 public:
  WindowsPlatform();
  ~WindowsPlatform() override;

  bool ClearScreen() override;
  bool WriteConsoleLine(std::string_view text) override;
  bool WriteConsoleUnended(std::string_view text) override;
  bool FlushConsole() override;
  bool IsConsoleTerminal() override;
  bool WriteErrorLine(std::string_view text) override;
  std::string ChangeExtension(std::string& path, std::string_view newExt) override;
  std::string AbsoluteName(const std::string& name) override;
  std::unique_ptr<InputFile> OpenInput(const std::string& name) override;
  bool IsSameFile(InputFile& input, const std::string& name) override;
  std::unique_ptr<OutputFile> OpenOutput(const std::string& name) override;
  std::unique_ptr<OutputFile> OpenReplacement(const std::string& name) override;
  FileStart ReadFileStart(const std::string& name, std::size_t most) override;
  std::string FailureReason() override;
  std::unique_ptr<FileWatch> WatchFile(const std::string& name) override;
  FileStamp StampOf(const std::string& name) override;
  std::string TimeOfDay() override;
  std::unique_ptr<OutputFile> OpenStandardOutput() override;

 private:
  void* standardOutput_;
  bool outputIsConsole_;
  // The console's mode before colour codes were turned on, to restore.
  unsigned long consoleMode_ = 0;
  bool colorsTurnedOn_ = false;
  std::string console_;
  bool consoleFailed_ = false;
  unsigned long failure_ = 0;  // the system's code of the last file operation that failed
};

}  // namespace boxsmith
