// The platform layer on systems with slash-separated, case-sensitive names.
#pragma once

#include <string>

#include "run/platform.h"

namespace boxsmith {

class PosixPlatform final : public Platform {
 public:
  // Construct this before opening files, or one could take a closed standard descriptor.
  PosixPlatform();

  bool ClearScreen() override;
  bool WriteConsoleLine(std::string_view text) override;
  bool WriteConsoleUnended(std::string_view text) override;
  bool FlushConsole() override;
  bool IsConsoleTerminal() override;
  bool WriteErrorLine(std::string_view text) override;
  bool WriteConsoleText(std::string_view text) override;
  bool WriteErrorText(std::string_view text) override;
  std::string ChangeExtension(std::string& path, std::string_view newExt) override;
  std::unique_ptr<InputFile> OpenInput(const std::string& name) override;
  bool IsSameFile(InputFile& input, const std::string& name) override;
  std::unique_ptr<OutputFile> OpenOutput(const std::string& name) override;
  std::unique_ptr<OutputFile> OpenReplacement(const std::string& name) override;
  FileStart ReadFileStart(const std::string& name, std::size_t most) override;
  std::string FailureReason() override;
  std::unique_ptr<OutputFile> OpenStandardOutput() override;
  std::unique_ptr<FileWatch> WatchFile(const std::string& name) override;
  FileStamp StampOf(const std::string& name) override;
  std::string TimeOfDay() override;

 private:
  // The most the console holds before a text goes out directly.
  static constexpr std::size_t kConsoleHeld = 1 << 16;

  std::string console_;
  bool consoleFailed_ = false;
  int failure_ = 0;  // the errno of the last file operation that failed
};

}  // namespace boxsmith
