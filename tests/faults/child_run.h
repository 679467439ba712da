// Runs the built tool as a child with a chosen console (captured, a full
// device, closed, or a pipe nobody reads) and reports how it ended, what it
// wrote to standard output and standard error, and its peak memory.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace boxsmith::testing {

enum class Console { Captured, FullDevice, Closed, BrokenPipe };

struct ChildRun {
  std::filesystem::path directory;
  std::vector<std::string> args;
  Console console = Console::Captured;
  // The child removes its working directory before it starts the tool.
  bool removeDirectory = false;
  // When not -1, an open directory the child works in instead of directory,
  // for a directory whose name is too long to pass.
  int directoryFd = -1;
  // Standard input is closed as well.
  bool closeInput = false;
};

struct ChildResult {
  int status = -1;  // exit status, or -1 when ended by a signal
  int signal = 0;
  std::string out;
  std::string err;
  long peakKiB = 0;  // ru_maxrss of the child
};

// SIGPIPE is reset to its default in the child, so that a tool that does
// not guard against it really dies of it.
ChildResult RunChild(const ChildRun& run);

}  // namespace boxsmith::testing
