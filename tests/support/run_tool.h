// Runs the built tool as a child process in a given directory and collects
// what it printed and its exit status.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace boxsmith::testing {

struct ToolResult {
  int status = -1;      // exit status, or -1 when the tool did not exit normally
  int signal = 0;       // the signal that ended it, if any
  std::string console;  // everything written to standard output and error
};

ToolResult RunTool(const std::filesystem::path& directory, const std::vector<std::string>& args);

// A fresh empty directory under the system's temporary directory, removed
// with its contents when the object goes.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

std::string ReadFile(const std::filesystem::path& file);
void WriteFile(const std::filesystem::path& file, const std::string& bytes);

}  // namespace boxsmith::testing
